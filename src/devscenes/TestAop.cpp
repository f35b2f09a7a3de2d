/*
 * Exercises method interception and logs its steps. `TestObject` wraps each method body and
 * property access in `Call`, `Get` or `Set` of its `Intercepted` base, which is given
 * `TestMessageHandler` as the handler type. `OnStart` runs through the methods and then reads and
 * writes back a property of each type, so the log shows the handler's lines beside those of the
 * object itself.
 */
#include "framework/AOP/Intercepted.h"
#include "framework/Devs/Dev.h"
#include "host/scene/Component.h"

namespace Zembra::Korvan::DevScenes {

/// Logs each step of an interception, and what was called.
class TestMessageHandler : public IMessageHandler {
public:
    TestMessageHandler() { Dev::Log::D("new TestMessageHandler"); }

    void SyncPreprocess(const CallMessage&) override { Dev::Log::D("SyncPreprocess"); }
    void AyncPreprocess(const CallMessage&) override { Dev::Log::D("AyncPreprocess"); }
    void AyncPostprocess(const CallMessage&, MessageCtrl&) override { Dev::Log::D("AyncPostprocess"); }

    // Builds the whole description first and logs it as one entry. A message with one argument
    // gives "params:1" and a single param[0] line, and one without arguments gives "params:0"
    // alone.
    void SyncPostprocess(const CallMessage& message, ReturnMessage&) override {
        Dev::Log::D("SyncPostprocess");
        std::string text = fmt::format("Method:{0}, params:{1}", message.methodName, message.args.size());
        for (std::size_t i = 0; i < message.args.size(); ++i) {
            text += fmt::format("\nparam[{0}]:{1}", i, ValueText(message.args[i]));
        }
        Dev::Log::D(text);
        // The pointer is null when there is no attribute to report. Of the methods here, `Test1`
        // alone passes one.
        if (const auto* attribute = AopAttributeHelper::GetMethodAttr(message)) Dev::Log::D(attribute->Test);
    }
};

/// Calls methods and properties of every kind of value on an intercepted object.
class TestAop : public Component {
public:
    class TestObject : public Intercepted<TestMessageHandler> {
    public:
        static inline int test = 0;
        int i = 1;

        // The name is a plain string, so it has to be changed by hand if the method is renamed.
        // The same holds for the other wrapped methods and properties.
        void Test1() {
            Call(
                "Test1", {}, [] { Dev::Log::D("Test"); }, AopMethodAttribute{"attribute of Test1"});
        }
        void Test2(const std::string& text) {
            Call("Test2", {text}, [&] { Dev::Log::D("Test:", text); });
        }
        void Test3(int number) {
            Call("Test3", {number}, [&] { Dev::Log::D("Test:", number); });
        }
        // Has no wrapper of its own: it goes through `PropString`, so it is intercepted as a read
        // of "propString".
        std::string GetProString() { return PropString(); }

        // Logs before entering `Get`, so this line precedes any that the interception writes.
        // Using the public field `i` directly would bypass the interception.
        int PropInt() {
            Dev::Log::D("get propInt");
            return Get("propInt", i);
        }
        void SetPropInt(int value) {
            Dev::Log::D("set propInt");
            Set("propInt", i, value);
        }
        std::string PropString() { return Get("propString", propString); }
        void SetPropString(const std::string& value) { Set("propString", propString, value); }
        float PropFloat() { return Get("propFloat", propFloat); }
        void SetPropFloat(float value) { Set("propFloat", propFloat, value); }
        bool PropBool() { return Get("propBool", propBool); }
        void SetPropBool(bool value) { Set("propBool", propBool, value); }
        DateTime PropDateTime() { return Get("propDateTime", propDateTime); }
        void SetPropDateTime(DateTime value) { Set("propDateTime", propDateTime, value); }

    private:
        std::string propString;
        float propFloat = 0;
        bool propBool = false;
        DateTime propDateTime;
    };

    /// One class, without interception and with it.
    struct Class1 {
        void Add() {}
    };
    struct Class2 : Intercepted<TestMessageHandler> {
        // The body is empty, so whatever a call logs comes from the interception.
        void Add() {
            Call("Add", {}, [] {});
        }
    };

private:
    // Passes the value through, so that a property can be read, logged and written back in one
    // expression.
    template <class T>
    static T Logged(const char* label, T value) {
        Dev::Log::D(label, ValueText(value));
        return value;
    }

    void OnStart() override {
        TestObject testObj;
        // No method is called on it, so its construction is all that can show in the log.
        const Class2 withHandlerOfItsOwn;
        testObj.Test1();
        testObj.Test2("123");
        testObj.Test3(111);
        // The argument is evaluated first, so the getter's lines come before the setter's. The
        // value written back is the initial 1.
        testObj.SetPropInt(testObj.PropInt());
        testObj.SetPropString(Logged("s:", testObj.PropString()));
        testObj.SetPropFloat(Logged("f:", testObj.PropFloat()));
        // Reads again after the write, to show the value that the setter left behind. The bool and
        // the date below are checked the same way.
        Logged("testObj.propFloat:", testObj.PropFloat());
        testObj.SetPropBool(Logged("b:", testObj.PropBool()));
        Logged("testObj.propBool:", testObj.PropBool());
        testObj.SetPropDateTime(Logged("d:", testObj.PropDateTime()));
        Logged("testObj.propDateTime:", testObj.PropDateTime());
    }
};

namespace {
const Registered<TestAop> registered;
}

} // namespace Zembra::Korvan::DevScenes
