#pragma once
// What the code keeps for as long as one main window besides its controls: each file's own
// plain struct (a part), made with its defaults the first time it is asked for. The program
// owns the parts with the window's life, so a new window starts with every part fresh, and no
// part needs to be reset at the start.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace vs {

class WindowParts {
public:
    template <class Part>
    Part& get()
    {
        std::shared_ptr<void>& kept = parts_[std::type_index(typeid(Part))];
        if (!kept) kept = std::make_shared<Part>();
        return *static_cast<Part*>(kept.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
};

// The parts of the window shown; `parts` become them until others are set. With none set (a
// bare window), parts of no window serve.
WindowParts& windowParts();
void setWindowParts(WindowParts* parts);

template <class Part>
Part& windowPart()
{
    return windowParts().get<Part>();
}

} // namespace vs
