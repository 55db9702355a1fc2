#pragma once
// What the code keeps for as long as one main window besides its controls: each file's own
// plain struct (a part), made with its defaults the first time it is asked for. The program
// owns the parts with the window's life, so a new window starts with every part fresh, and no
// part needs to be reset at the start.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace vs {

// The one object of type T the program running now owns, set while it runs. With none set (a
// bare window, code run between programs), an empty one of no program serves.
template <class T>
T*& currentSlot()
{
    static T* current = nullptr;
    return current;
}
template <class T>
T& currentOne()
{
    if (T* current = currentSlot<T>()) return *current;
    static T none;
    return none;
}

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

// A part of the window shown.
template <class Part>
Part& windowPart()
{
    return currentOne<WindowParts>().get<Part>();
}

} // namespace vs
