#include "residence_domain.h"

namespace vs {
void registerResidence() {}
} // namespace vs
