/*
 * Checks who receives an event, and in what order, when listeners subscribe, trigger further
 * events or are destroyed during a delivery. A Hearer subscribes to the shared dispatcher as it is
 * constructed; Trigger passes an event to HandleEvent, and the HandlerMap picks the member
 * function for the event's class, which adds a line to Calls. Construction order therefore sets
 * the expected order of the lines.
 */
#include "vexlorengine/ecs/Component.h"
#include "vexlorengine/ecs/EventDispatcher.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct PingEvent : korb::Event {
    int mValue = 0;
};
struct PongEvent : korb::Event {};
// Adds nothing to PingEvent; it shows that a handler for the base class is not called for a
// derived event.
struct DerivedPing : PingEvent {};

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A listening component as the game writes them: subscribes in its
// constructor, unsubscribes in its destructor.
class Hearer : public Component, public korb::Listener {
public:
    // With handlesPong false there is neither a subscription nor a handler for PongEvent, so a
    // test can add one without the other.
    explicit Hearer(std::string name, bool handlesPong = true) : mName(std::move(name)) {
        korb::Listen(this, mHandlers, &Hearer::OnPing);
        if (handlesPong) korb::Listen(this, mHandlers, &Hearer::OnPong);
    }
    ~Hearer() override {
        korb::StopListening<PingEvent>(this);
        // Also runs for a Hearer that never subscribed to PongEvent, so stopping a missing
        // subscription has to be allowed.
        korb::StopListening<PongEvent>(this);
    }
    void HandleEvent(const korb::Event& event) override { mHandlers.Dispatch(event); }

    void OnPing(const PingEvent& event) {
        Calls().push_back(mName + " ping " + std::to_string(event.mValue));
        // The callback may destroy this Hearer, so nothing after it may touch a member.
        if (mOnPing) mOnPing();
    }
    void OnPong(const PongEvent&) { Calls().push_back(mName + " pong"); }

    std::string mName;
    std::function<void()> mOnPing;
    korb::HandlerMap mHandlers;
};

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { Calls().clear(); }
    static void Ping(int value) {
        PingEvent event;
        event.mValue = value;
        EventDispatcher::Instance()->Trigger(event);
    }
};

TEST_F(EventDispatcherTest, DeliversInSubscriptionOrderToTheExactClassOnly) {
    Hearer b("B");
    Hearer a("A");
    Ping(1);
    // Adds no line, although both listeners are subscribed to PingEvent.
    EventDispatcher::Instance()->Trigger(DerivedPing());
    EventDispatcher::Instance()->Trigger(PongEvent());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B ping 1", "A ping 1", "B pong", "A pong"}));
}

TEST_F(EventDispatcherTest, NestedTriggersAreDeliveredBeforeTheNextListener) {
    Hearer first("First");
    Hearer second("Second");
    first.mOnPing = [] { EventDispatcher::Instance()->Trigger(PongEvent()); };
    Ping(2);
    // The pong triggered by First runs through both listeners before Trigger returns, so Second
    // hears the pong ahead of the ping that came first.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"First ping 2", "First pong", "Second pong", "Second ping 2"}));
}

TEST_F(EventDispatcherTest, ASubscriptionWithoutAHandlerReceivesAndIgnores) {
    Hearer deaf("Deaf", false);
    // The dispatcher now delivers PongEvent to deaf, but its HandlerMap has no entry for that
    // class and drops it.
    EventDispatcher::Instance()->Subscribe<PongEvent>(&deaf);
    EXPECT_TRUE(EventDispatcher::Instance()->IsSubscribed(&deaf, typeid(PongEvent)));
    EventDispatcher::Instance()->Trigger(PongEvent());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventDispatcherTest, SubscribingTwiceDeliversOnce) {
    Hearer a("A");
    // The constructor has already subscribed a to PingEvent, so this is the second time.
    EventDispatcher::Instance()->Subscribe<PingEvent>(&a);
    Ping(3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A ping 3"}));
}

TEST_F(EventDispatcherTest, DestroyedListenersNoLongerReceive) {
    auto gone = std::make_unique<Hearer>("Gone");
    Hearer stays("Stays");
    gone.reset();
    Ping(4);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Stays ping 4"}));
}

TEST_F(EventDispatcherTest, HandlersMayDestroyAndCreateListenersDuringDelivery) {
    auto victim = std::make_unique<Hearer>("Victim");
    std::unique_ptr<Hearer> newcomer;
    Hearer killer("Killer");
    auto later = std::make_unique<Hearer>("Later");
    killer.mOnPing = [&] {
        later.reset();
        // The check keeps the second Ping from replacing Newcomer with another listener.
        if (!newcomer) newcomer = std::make_unique<Hearer>("Newcomer");
    };
    victim->mOnPing = [&] { victim.reset(); };
    Ping(5);
    // Victim destroys itself inside its own handler; Later is destroyed before
    // its turn; Newcomer joined during the delivery and waits for the next.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Victim ping 5", "Killer ping 5"}));
    Calls().clear();
    Ping(6);
    // Victim and Later are gone, and Newcomer comes after Killer because it subscribed last.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Killer ping 6", "Newcomer ping 6"}));
}

TEST_F(EventDispatcherTest, AListenerForgottenByItsClassIsDroppedByTheBase) {
    struct Careless : korb::Listener {
        void HandleEvent(const korb::Event&) override { Calls().push_back("careless"); }
    };
    {
        Careless careless;
        // Careless never unsubscribes, so the Listener base has to do it on destruction; otherwise
        // the Ping below would call a dead object.
        EventDispatcher::Instance()->Subscribe<PingEvent>(&careless);
    }
    Ping(7);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventDispatcherTest, HandlerMapMatchesByClassIdentity) {
    korb::HandlerMap handlers;
    Hearer target("T", false);
    handlers.AddHandler(&target, &Hearer::OnPing);
    EXPECT_TRUE(handlers.Handles(typeid(PingEvent)));
    EXPECT_FALSE(handlers.Handles(typeid(DerivedPing)));
    // Goes straight to the local map, past the dispatcher, so the empty log reflects the map's own
    // matching by exact class.
    handlers.Dispatch(DerivedPing());
    EXPECT_TRUE(Calls().empty());
    korb::HandlerFunction base;
    EXPECT_EQ(base.EventTypeName(), "Function not implemented");
}

}  // namespace
