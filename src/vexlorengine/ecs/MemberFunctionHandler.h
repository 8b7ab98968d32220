#pragma once
#include "vexlorengine/ecs/HandlerFunction.h"

namespace korb {

// Calls a member function of a listening object C for events of class E.
template <class C, class E>
class MemberFunctionHandler : public HandlerFunction {
public:
    using Member = void (C::*)(const E&);

    MemberFunctionHandler(C* instance, Member member)
        : mInstance(instance), mEventTypeName(typeid(E).name()), mMember(member) {}

    void Call(const Event& event) override { (mInstance->*mMember)(static_cast<const E&>(event)); }
    std::string EventTypeName() const override { return mEventTypeName; }
    std::type_index EventType() const override { return typeid(E); }

private:
    C* mInstance;
    std::string mEventTypeName;
    Member mMember;
};

}  // namespace korb
