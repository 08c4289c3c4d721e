/*
 * Holds one integer per parameter and keeps linked parameters consistent whenever one is written.
 * write() checks the address and the present range, then passes mirrors to the effect patching
 * methods and everything else to writeSetting(). These change values through store(), which
 * records each difference in the caller's list. After a write to a mirror or a patch element,
 * updateMirrors() works the mirrors out again from the patch, which is where the truth lies.
 */
#include "console/parameters/ConsoleState.h"

#include "console/parameters/EffectCatalogue.h"
#include "console/parameters/Numbers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Console {

namespace {

bool isEffectType(Address address)
{
    return address.element == kEffectElement && address.index == kEffectTypeIndex;
}

// Relies on the patch elements being numbered in one unbroken run, twins included.
bool isPatch(int element)
{
    return element >= kInputPatchElement && element <= kTwoTrackOutElement + kTwinDistance;
}

// A destination whose sources are split over two elements has the second one kTwinDistance above
// the first. The lookup works both ways: distance 0 finds the upper twin, the other distance the
// lower. Elements outside both ranges have none.
std::optional<Address> twinOf(Address address)
{
    for (const int distance : {0, kTwinDistance}) {
        const int first = address.element - distance;
        if (first >= kOmniOutElement && first <= kTwoTrackOutElement)
            return Address{first + kTwinDistance - distance, address.index, address.channel};
    }
    return std::nullopt;
}

/// The patch point that an effect's output knows by this number, from 1.
Address effectDestination(int number)
{
    // The numbers run on from one element to the next. If the first has N channels, number N + 1
    // is channel 0 of the second; whatever is left after the third falls to the monitor insert.
    int channel = number - 1;
    for (const int element : {kInputPatchElement, kInputInsertElement, kBusInsertElement}) {
        const int channels = ParameterMap::instance().channelCount(element);
        if (channel < channels)
            return {element, 0, channel};
        channel -= channels;
    }
    return {kMonitorInsertElement, 0, channel};
}

// Two outputs per unit, with the side as index and the unit as channel: side 1 of unit 3 is the
// first source plus 7. updateMirrors() does the reverse.
int effectOutputSource(Address mirror)
{
    return kFirstEffectSource + 2 * mirror.channel + mirror.index;
}

} // namespace

ConsoleState::ConsoleState() : m_values(m_map->positionCount())
{
    // Twice, because some defaults follow the effect types, which the first round sets.
    for (int round = 0; round < 2; ++round) {
        for (const Address address : m_map->addresses())
            m_values[m_map->position(address)] = form(address).initial;
    }
    // The defaults were stored directly, so the mirrors have yet to be matched to the patch.
    // Nobody is told of these changes.
    Changes ignored;
    updateMirrors(ignored);
}

int ConsoleState::value(Address address) const
{
    return m_map->parameter(address) ? m_values[m_map->position(address)] : 0;
}

// An effect's range and default depend on the type held now, so the answer can change after a
// write to the type. The address must be in the table, as its row is used unchecked.
ValueForm ConsoleState::form(Address address) const
{
    if (address.element == kEffectElement) {
        const EffectType &type = effectType(value(address.atIndex(kEffectTypeIndex)));
        if (address.index >= kFirstEffectParameterIndex)
            return type.parameter(address.index - kFirstEffectParameterIndex).form;
        // Each title value packs four characters of the type's name, so part 1 starts at the
        // fifth.
        if (const int part = address.index - kEffectTitleIndex; part < kEffectTitleValues)
            return kCharacters.startingAt(packCharacters(type.name, 4 * part));
    }
    const Parameter &row = *m_map->parameter(address);
    return row.initialOf ? row.form.startingAt(row.initialOf(address.channel)) : row.form;
}

bool ConsoleState::write(Address address, int newValue, Changes &changes)
{
    const Parameter *row = m_map->parameter(address);
    if (!row || row->role == Role::Stream || !form(address).contains(newValue))
        return false;
    // Writing an effect type again with the same value therefore leaves the effect's parameters as
    // they are.
    if (newValue == value(address))
        return true;

    if (address.element == kEffectSourceMirror)
        patchEffectInput(address, newValue, changes);
    else if (address.element == kEffectDestinationMirror)
        patchEffectOutput(address, newValue, changes);
    else
        writeSetting(address, newValue, changes);

    if (row->role == Role::Mirror || isPatch(address.element))
        updateMirrors(changes);
    return true;
}

// Effect types go first: writing one resets its parameters, and their ranges depend on it. Written
// later, it would wipe out values already restored. The other values keep their order.
bool ConsoleState::writeAll(std::vector<Assignment> values, Changes &changes)
{
    std::ranges::stable_partition(values, isEffectType, &Assignment::address);
    bool allTaken = true;
    for (const Assignment &assignment : values)
        allTaken &= write(assignment.address, assignment.value, changes);
    return allTaken;
}

// In table order, which isWholeRecall() relies on when it compares lists.
std::vector<Assignment> ConsoleState::keptValues() const
{
    std::vector<Assignment> values;
    for (const Address address : m_map->addresses()) {
        if (isKept(m_map->parameter(address)->role))
            values.push_back({address, value(address)});
    }
    return values;
}

std::vector<Address> ConsoleState::dependents(Address address)
{
    std::vector<Address> found;
    if (isEffectType(address)) {
        for (int i = 0; i < kEffectTitleValues; ++i)
            found.push_back(address.atIndex(kEffectTitleIndex + i));
        for (int i = 0; i < kEffectParameters; ++i)
            found.push_back(address.atIndex(kFirstEffectParameterIndex + i));
    }
    return found;
}

// Records nothing if the value stays the same. Range and address are the caller's business.
void ConsoleState::store(Address address, int newValue, Changes &changes)
{
    int &held = m_values[m_map->position(address)];
    if (held != newValue)
        changes.push_back({address, std::exchange(held, newValue), newValue});
}

void ConsoleState::writeSetting(Address address, int newValue, Changes &changes)
{
    store(address, newValue, changes);
    // Patching one twin clears the other. If one holds 5 and the other is set to 3, the list gets
    // 0 to 3 first, then 5 to 0. Writing 0 leaves the twin alone.
    if (const std::optional<Address> twin = twinOf(address); twin && newValue != 0)
        store(*twin, 0, changes);

    // A dependent is reported even if its number stays: the number now means something else.
    for (const Address dependent : dependents(address)) {
        // The new type is already stored, so this is the default under that type.
        const int initial = form(dependent).initial;
        int &held = m_values[m_map->position(dependent)];
        changes.push_back({dependent, std::exchange(held, initial), initial});
    }
}

// The feed's number decides which twin holds it, and the other is cleared. Feed 0 clears both. The
// effect input element must have a twin, since the result is used unchecked.
void ConsoleState::patchEffectInput(Address mirror, int feed, Changes &changes)
{
    const bool fromInput = feed >= kFirstInputInsertFeed && feed < kFirstBusInsertFeed;
    const Address forInputs = {kEffectInElement, mirror.index, mirror.channel};
    store(forInputs, fromInput ? feed : 0, changes);
    store(*twinOf(forInputs), fromInput ? 0 : feed, changes);
}

// Moves the output to one destination, replacing the source there, and clears every other point
// that it fed. Destination 0 matches no point and so unpatches it everywhere.
void ConsoleState::patchEffectOutput(Address mirror, int destination, Changes &changes)
{
    const int source = effectOutputSource(mirror);
    for (int number = 1; number <= kLastEffectDestination; ++number) {
        const Address point = effectDestination(number);
        if (number == destination)
            store(point, source, changes);
        else if (value(point) == source)
            store(point, 0, changes);
    }
}

void ConsoleState::updateMirrors(Changes &changes)
{
    // An output that the grids have patched to several places shows the first.
    std::array<int, 2 *kEffectUnits> destinations = {};
    // Counting down lets the lowest number be written last: an output patched to 9 and 2 ends up
    // showing 2. Sources that are not effect outputs are skipped, and an output found nowhere
    // keeps 0.
    for (int number = kLastEffectDestination; number > 0; --number) {
        const int output = value(effectDestination(number)) - kFirstEffectSource;
        if (output >= 0 && output < int(destinations.size()))
            destinations[output] = number;
    }

    for (int output = 0; output < int(destinations.size()); ++output) {
        const int side = output % 2;
        const int unit = output / 2;
        const Address forInputs = {kEffectInElement, side, unit};
        // With at most one twin in use, the larger value is the feed: 0 and 12 give 12.
        const int feed = std::max(value(forInputs), value(*twinOf(forInputs)));
        store({kEffectSourceMirror, side, unit}, feed, changes);
        store({kEffectDestinationMirror, side, unit}, destinations[output], changes);
    }
}

} // namespace Console
