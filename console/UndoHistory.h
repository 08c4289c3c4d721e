#pragma once

#include "console/parameters/ConsoleState.h"

#include <deque>
#include <functional>
#include <map>

namespace Console {

/// The user's edits, as steps of values to put back. The newest step stays open, and takes in
/// further edits, until it is closed. It takes no lock.
class UndoHistory
{
public:
    /// Writes the values and tells what that changed.
    using Writer = std::function<Changes(std::vector<Assignment>)>;

    explicit UndoHistory(const ConsoleState &state) : m_state(state) {}

    void record(const Changes &changes);
    /// A value that a widget has saved, before or after its writes. It counts only if the step has
    /// no older one and the parameter has moved away from it.
    void offer(Assignment saved);
    /// Takes changes that were not the user's. Where one resets other parameters, their old values
    /// have lost their meaning, and are dropped. False when no such change is among them.
    bool forgetOutdated(const Changes &changes);
    void closeStep();
    void clear();

    bool canUndo() const { return !m_undo.empty() || openStepHasChanged(); }
    bool canRedo() const { return !m_redo.empty() && !openStepHasChanged(); }
    /// False when there is nothing to undo, or to redo.
    bool step(bool undo, const Writer &write);

private:
    using Step = std::map<Address, int>;

    static void remember(Step &step, const Changes &changes);
    bool openStepHasChanged() const;

    const ConsoleState &m_state;
    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
    Step m_written;
    Step m_offered;
};

} // namespace Console
