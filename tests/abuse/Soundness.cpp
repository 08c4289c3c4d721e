#include "tests/abuse/Soundness.h"

#include "console/ParameterMemory.h"
#include "console/parameters/Numbers.h"
#include "memapi/TMemLock.h"

using namespace Console;

ConsoleState stateOf(IMemAPI &api)
{
    const TMemLock lock(&api);
    return dynamic_cast<ParameterMemory &>(api).state();
}

testing::AssertionResult isSound(const ConsoleState &state)
{
    const ParameterMap &map = ParameterMap::instance();
    for (const Address at : map.addresses()) {
        const int value = state.value(at);
        const bool hasTwoSources =
            at.element >= kOmniOutElement && at.element <= kTwoTrackOutElement && value != 0
            && state.value({at.element + kTwinDistance, at.index, at.channel}) != 0;
        if (hasTwoSources || !state.form(at).contains(value)) {
            return testing::AssertionFailure()
                   << qPrintable(map.name(at)) << " of channel " << at.channel << " is " << value
                   << (hasTwoSources ? ", and its twin is patched too" : ", outside its range");
        }
    }
    return testing::AssertionSuccess();
}
