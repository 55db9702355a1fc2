/*
 * Registers the seven domain tabs in a fixed order, landmark first and health last.
 */
#include "register_domains.h"

#include "employment/employment_domain.h"
#include "health/health_domain.h"
#include "household/household_domain.h"
#include "landmark/landmark_domain.h"
#include "noemployer/noemployer_domain.h"
#include "residence/residence_domain.h"
#include "timeaway/timeaway_domain.h"

namespace vs {

// Each call fills its tab's table entry, and registerLandmark also sets the interview hooks.
void registerDomains()
{
    registerLandmark();
    registerResidence();
    registerHousehold();
    registerEmployment();
    registerNoEmployer();
    registerTimeAway();
    registerHealth();
}

} // namespace vs
