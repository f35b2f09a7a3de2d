/*
 * Times a million writes to one int field by each of six routes, from a plain assignment to
 * lookups by name and cached handles. The handles are resolved before the first trace, so the
 * cached routes do not pay for the lookup. All routes share one loop and one target, so the traces
 * differ in the write alone.
 */
#include "framework/CS/Reflections/ReflectionExtentions.h"
#include "framework/Devs/Profiler.h"
#include "host/scene/Component.h"

#include <atomic>
#include <typeindex>
#include <unordered_map>

namespace Zembra::Korvan::DevScenes {

/// Times six ways of setting a field.
class ReflectionTest : public Component {
public:
    struct TestAttribute {
        int Test = 0;
    };

    struct TestClass : Reflected {
        int testInt = 0;

        // The 7 is what the "zembra test" route reads back from the attribute.
        void Describe(Fields& fields) override { fields("testInt", testInt, TestAttribute{7}); }
    };

private:
    static constexpr int writes = 1'000'000;

    // The callable is a template parameter, so the compiler can inline it and no type-erased call
    // adds to the times.
    template <class Write>
    static void Trace(const std::string& label, Write write) {
        Profiler::StartTrace(label);
        for (int i = 0; i < writes; ++i) {
            write(i);
            std::atomic_signal_fence(std::memory_order_seq_cst); // Keeps the optimiser from folding the loop away.
        }
        Profiler::StopTrace(label);
    }

    void OnStart() override {
        using namespace ReflectionExtentions;
        const std::string name = "testInt";
        // `field` is found through this object, which stays in scope until the last trace.
        const Fields fields = Fields::Of(target);
        const Field* field = fields.Find(name);
        // Unlike `field`, this is not tied to one object: `In` is given the target at each write.
        const FieldInfo* info = GetFieldZembra(typeid(TestClass), name);
        std::unordered_map<std::type_index, std::unordered_map<std::string, const FieldInfo*>> table;
        table[typeid(TestClass)][name] = info;

        Trace("Set value", [&](int i) { target.testInt = i; });
        Trace("Set value reflect", [&](int i) { *Fields::Of(target).Find(name)->As<int>() = i; });
        Trace("Set value reflect cache", [&](int i) { *field->As<int>() = i; });
        Trace("Set value reflect zembra",
              [&](int i) { *GetFieldZembra(typeid(TestClass), name)->In<int>(target) = i; });
        // Writes the attribute's 7 instead of the loop index, so it also times two map lookups and
        // an attribute lookup.
        Trace("Set value reflect zembra test", [&](int) {
            const FieldInfo& found = *table.at(typeid(TestClass)).at(name);
            *found.In<int>(target) = GetCustomAttributeZembra<TestAttribute>(found)->Test;
        });
        Trace("Set value reflect zembra cache", [&](int i) { *info->In<int>(target) = i; });
    }

    TestClass target;
};

namespace {
const Registered<ReflectionTest, ReflectionTest::TestClass> registered;
}

} // namespace Zembra::Korvan::DevScenes
