/*
 * Keeps undo and redo steps as maps from an address to the value to put back. Edits gather in two
 * open maps, one for reported writes and one for values that widgets offered, and closeStep()
 * merges them into a single undo step. step() writes the newest step back through the caller's
 * writer and builds the opposite step from what that changed.
 */
#include "console/UndoHistory.h"

#include <algorithm>
#include <utility>

namespace Console {

namespace {

constexpr std::size_t kDeepestHistory = 1000;

bool isUndoable(Address address)
{
    return ParameterMap::instance().hasRole(address, Role::Setting);
}

} // namespace

void UndoHistory::record(const Changes &changes)
{
    remember(m_written, changes);
}

void UndoHistory::offer(Assignment saved)
{
    if (isUndoable(saved.address))
        m_offered.try_emplace(saved.address, saved.value);
}

bool UndoHistory::forgetOutdated(const Changes &changes)
{
    bool anyReset = false;
    for (const Change &change : changes) {
        const std::vector<Address> reset = ConsoleState::dependents(change.address);
        if (reset.empty())
            continue;
        anyReset = true;

        // A step that puts the cause back gives them their meaning again, for all behind it too.
        const auto prune = [&](Step &step) {
            if (step.contains(change.address))
                return false;
            for (const Address address : reset)
                step.erase(address);
            return true;
        };
        const auto pruneAll = [&](std::deque<Step> &steps) {
            // Runs from the newest step to older ones and stops at the first that restores the
            // cause. If type T resets P, a newer step with only P is emptied and dropped, while an
            // older one with T and P stays, as does everything behind it.
            for (auto step = steps.rbegin(); step != steps.rend() && prune(*step);)
                ++step;
            std::erase_if(steps, [](const Step &step) { return step.empty(); });
        };
        prune(m_offered);
        // An open step that restores the cause shields the whole undo history in the same way.
        if (prune(m_written))
            pruneAll(m_undo);
        pruneAll(m_redo);
    }
    return anyReset;
}

void UndoHistory::closeStep()
{
    if (openStepHasChanged()) {
        for (const auto &[address, value] : m_offered) {
            // A written value wins over an offered one, and an offer that equals the current value
            // adds nothing.
            if (value != m_state.value(address))
                m_written.try_emplace(address, value);
        }
        m_undo.push_back(std::move(m_written));
        if (m_undo.size() > kDeepestHistory)
            m_undo.pop_front();
        m_redo.clear();
    }
    m_written.clear();
    m_offered.clear();
}

void UndoHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    m_written.clear();
    m_offered.clear();
}

bool UndoHistory::step(bool undo, const Writer &write)
{
    // Edits still open become the newest step, so undo takes them back first, and redo then finds
    // nothing.
    closeStep();
    std::deque<Step> &from = undo ? m_undo : m_redo;
    if (from.empty())
        return false;

    std::vector<Assignment> values;
    for (const auto &[address, value] : from.back())
        values.push_back({address, value});
    from.pop_back();

    Step wayBack;
    // Built from the reported changes, not from the step, so side effects of the write can be
    // reverted as well.
    remember(wayBack, write(std::move(values)));
    if (!wayBack.empty())
        (undo ? m_redo : m_undo).push_back(std::move(wayBack));
    return true;
}

void UndoHistory::remember(Step &step, const Changes &changes)
{
    for (const Change &change : changes) {
        // The first value stays: after 10 to 20 and 20 to 30, the step holds 10.
        if (isUndoable(change.address))
            step.try_emplace(change.address, change.before);
    }
}

bool UndoHistory::openStepHasChanged() const
{
    const auto hasMoved = [this](const auto &old) {
        return old.second != m_state.value(old.first);
    };
    return std::ranges::any_of(m_written, hasMoved)
           || std::ranges::any_of(m_offered, [&](const auto &old) {
                  // Where both maps know an address, only the written value decides, as in
                  // closeStep().
                  return !m_written.contains(old.first) && hasMoved(old);
              });
}

} // namespace Console
