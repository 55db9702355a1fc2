#pragma once
// The number of the VError an action raises (0 when it raises none).
#include "platform/error.h"

#include <functional>

namespace vt {

inline int errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const vp::VError& e) {
        return e.number();
    }
    return 0;
}

} // namespace vt
