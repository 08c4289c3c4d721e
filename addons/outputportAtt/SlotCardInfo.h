#pragma once

#include <QString>

namespace NSSlotCardInfo {

/// One model of card for the console's slots. A plain value; any thread.
class CCardInfo
{
public:
    constexpr CCardInfo(const char *name, bool flagA = false, bool flagB = false)
        : m_name(name), m_flagA(flagA), m_flagB(flagB)
    {}

    QString name() const { return QString::fromLatin1(m_name); }
    bool flagA() const { return m_flagA; }
    bool flagB() const { return m_flagB; }

private:
    const char *m_name;
    bool m_flagA;
    bool m_flagB;
};

inline constexpr int kNoCard = 0;

/// Never null: an unknown identifier gives the row of an empty slot.
const CCardInfo *cardInfo(int cardId);

} // namespace NSSlotCardInfo
