/*
 * Checks that the console model is consistent in itself and with its session file. stateOf copies
 * the state under the memory lock, so isSound can walk the copy with no lock held and stops at the
 * first bad value. holdsWhatItsFileHolds decodes the file and compares it with a fresh copy from
 * stateOf.
 */
#include "tests/abuse/Soundness.h"

#include "console/ParameterMemory.h"
#include "console/parameters/Numbers.h"
#include "console/session/SessionFile.h"
#include "memapi/TMemLock.h"
#include "utilities/TDocuSaveLoad.h"

#include <QFile>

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
        // 0 counts as no source, so a destination fails just when both its own element and the one
        // kTwinDistance further on are nonzero.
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

testing::AssertionResult holdsWhatItsFileHolds(IMemAPI &api)
{
    auto &document = dynamic_cast<NS_Utilities::TDocuSaveLoad &>(*api.MAPI_qself());
    // So that neither the console nor the host can come between the standing and the values.
    const TMemLock lock(&api);
    // An unsaved or changed session claims nothing about a file, so it passes without a read.
    if (!document.DSL_documentSaved() || document.DSL_documentDirty())
        return testing::AssertionSuccess();
    const QString path = document.DSL_documentName();
    QFile file(path);
    Session session;
    if (!file.open(QIODevice::ReadOnly) || decodeSession(file, session) != S_OK) {
        return testing::AssertionFailure() << "the session is marked saved and clean under "
                                           << qPrintable(path) << ", which holds none";
    }
    // stateOf takes the lock again on this thread, so the lock must allow nesting.
    if (session.values != stateOf(api).keptValues()) {
        return testing::AssertionFailure() << "the session is marked saved and clean under "
                                           << qPrintable(path) << ", which holds another";
    }
    return testing::AssertionSuccess();
}
