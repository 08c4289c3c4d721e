#pragma once

#include "console/Export.h"
#include "console/parameters/ParameterMap.h"

#include <vector>

namespace Console {

/// What a write did to one parameter. The values are equal when only its form changed.
struct Change
{
    Address address;
    int before = 0;
    int after = 0;
};

using Changes = std::vector<Change>;

/// The value of every parameter, and the rules that tie parameters together: a destination has
/// one source, an effect's parameters follow its type, and mirrors show the patch. Editor and
/// console both keep one. It takes no lock.
class CORVEX2_CONSOLE_EXPORT ConsoleState
{
public:
    /// Everything at its default.
    ConsoleState();

    /// 0 outside the table.
    int value(Address address) const;
    /// The present range, default and text of an address inside the table.
    ValueForm form(Address address) const;

    /// The only way in. Appends all that it changes, causes before their effects. False, and no
    /// change, for an address outside the table, a stream, or a value outside the range.
    bool write(Address address, int value, Changes &changes);
    /// Writes values that were taken from one state, in the order that reproduces it. False if any
    /// was refused; the others are written all the same.
    bool writeAll(std::vector<Assignment> values, Changes &changes);

    /// What a session or a total recall carries.
    std::vector<Assignment> keptValues() const;

    /// The parameters that a change of this one resets.
    static std::vector<Address> dependents(Address address);

private:
    void store(Address address, int value, Changes &changes);
    void writeSetting(Address address, int value, Changes &changes);
    void patchEffectInput(Address mirror, int feed, Changes &changes);
    void patchEffectOutput(Address mirror, int destination, Changes &changes);
    void updateMirrors(Changes &changes);

    const ParameterMap *m_map = &ParameterMap::instance();
    std::vector<int> m_values;
};

} // namespace Console
