#pragma once
// What lives on the stack for the span of one step (an action, a wait cursor, a silence) is
// never copied: a copy would end the span twice.

namespace vp {

class Span {
public:
    Span() = default;
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;
};

} // namespace vp
