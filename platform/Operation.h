#pragma once
// Typed operations: a component's member function, bound once to the name it goes by in logs and
// tests. Delayed calls and animation events hold one of these, never a free string, so a
// misspelt operation or one of the wrong signature does not compile.

#include <string_view>

namespace mt::platform {

class Component;

// One operation of component class C: a member function taking and returning nothing, and its
// name. Declared inside the class with MT_OPERATION, as a constant with one address for the run.
template <class C>
struct Operation {
    std::string_view name;
    void (C::*fn)();
};

// Declares the operation `k<Name>` of class `Class`, calling `Class::Name()` and named "Name".
// clang-format off
#define MT_OPERATION(Class, Name) \
    static constexpr ::mt::platform::Operation<Class> k##Name{#Name, &Class::Name}
// clang-format on

// An operation with its class put aside, as delayed calls and animation events keep it. Made
// from a declared operation (never from a temporary: it keeps the declaration's address).
class AnyOperation {
public:
    // No operation: an animation state that calls none at its end.
    AnyOperation() = default;
    template <class C>
    AnyOperation(const Operation<C>& op)  // NOLINT(google-explicit-constructor): reads as the op
        : op_(&op), name_(op.name), call_(&CallOn<C>), fits_(&Fits<C>) {}
    template <class C>
    AnyOperation(const Operation<C>&& op) = delete;

    explicit operator bool() const { return op_ != nullptr; }
    std::string_view name() const { return name_; }
    // True when `c` is of the operation's class, so the operation can run on it.
    bool fits(const Component& c) const { return op_ && fits_(c); }
    // Runs the operation on `c`, which must fit.
    void operator()(Component& c) const { call_(c, op_); }
    friend bool operator==(const AnyOperation& a, const AnyOperation& b) { return a.op_ == b.op_; }

private:
    template <class C>
    static void CallOn(Component& c, const void* op) {
        (static_cast<C&>(c).*(static_cast<const Operation<C>*>(op)->fn))();
    }
    template <class C>
    static bool Fits(const Component& c) {
        return dynamic_cast<const C*>(&c) != nullptr;
    }

    const void* op_ = nullptr;
    std::string_view name_;
    void (*call_)(Component&, const void*) = nullptr;
    bool (*fits_)(const Component&) = nullptr;
};

}  // namespace mt::platform
