#include "register_domains.h"

#include "landmark/landmark_domain.h"
#include "residence/residence_domain.h"

namespace vs {

void registerDomains()
{
    registerLandmark();
    registerResidence();
}

} // namespace vs
