#pragma once
// An event for a window: its kind, two 32-bit parameters and a result.

#include <cstdint>

class IWindow;

class IEvent {
public:
    enum Type { command, systemCommand, menuShowing, selection };

    IEvent(IWindow* window, Type type, std::uint32_t parameter1 = 0, std::uint32_t parameter2 = 0);
    virtual ~IEvent() = default;

    IWindow* window() const { return window_; }
    Type type() const { return type_; }
    std::uint32_t parameter1() const { return parameter1_; }
    std::uint32_t parameter2() const { return parameter2_; }
    unsigned long result() const { return result_; }
    void setResult(unsigned long result) { result_ = result; }

    // The layer forwards events from one window to another (a control to its owner).
    void setWindow(IWindow* window) { window_ = window; }

private:
    IWindow* window_;
    Type type_;
    std::uint32_t parameter1_;
    std::uint32_t parameter2_;
    unsigned long result_ = 0;
};
