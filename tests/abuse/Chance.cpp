/*
 * Draws the numbers, addresses and byte damage of the abuse tests from one seeded generator, so
 * that the same calls in the same order give the same run again.
 */
#include "tests/abuse/Chance.h"

#include "console/parameters/ParameterMap.h"

#include <QtEndian>

#include <climits>

quint32 Chance::seed()
{
    // Without the variable the seed is 1; a text that is no number gives 0.
    return qEnvironmentVariable("CORVEX2_ABUSE_SEED", "1").toUInt();
}

int Chance::number()
{
    constexpr int kEdges[] = {0, 1, -1, 127, 128, 255, 256, SHRT_MAX, SHRT_MIN, INT_MAX, INT_MIN};
    if (oneIn(3))
        return among(kEdges);
    const int bits = int(m_random.generate());
    // The shift keeps the sign and evens out the sizes: by 24 it leaves -128 to 127, by 31 only 0
    // or -1.
    return bits >> below(32);
}

Console::Address Chance::address()
{
    return among(Console::ParameterMap::instance().addresses()).value();
}

QByteArray Chance::damaged(QByteArray bytes, qsizetype first)
{
    enum Damage { FlipBit, SetByte, SetNumber, Insert, Repeat, Remove, Cut, DamageCount };

    // The size is looked at before each place, since a Cut at `first` leaves nothing there to
    // damage.
    for (int places = between(1, 3); places > 0 && bytes.size() > first; --places) {
        const qsizetype at = first + below(bytes.size() - first);
        const int length = between(1, 16);
        switch (below(DamageCount)) {
        case FlipBit:
            bytes[at] = char(bytes[at] ^ 1 << below(8));
            break;
        case SetByte:
            bytes[at] = char(number());
            break;
        case SetNumber: {
            const qint32_be value(number());
            // Near the end the array grows: at 6 of 8 bytes, two are replaced by four, which makes
            // 10.
            bytes.replace(at, sizeof value, reinterpret_cast<const char *>(&value), sizeof value);
            break;
        }
        case Insert:
            bytes.insert(at, length, char(number()));
            break;
        case Repeat:
            bytes.insert(at, bytes.mid(below(bytes.size()), length));
            break;
        case Remove:
            bytes.remove(at, length);
            break;
        case Cut:
            bytes.truncate(at);
            break;
        }
    }
    return bytes;
}
