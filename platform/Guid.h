#pragma once

#include <QString>
#include <QUuid>

#include <array>
#include <compare>

/// A 16-byte identifier of a class, an interface or an editor. Null by default.
///
///     inline constexpr GUID IID_IExample{"{6E5CB24E-A0BB-400D-9B75-042334A0C76A}"};
struct GUID
{
    quint32 Data1 = 0;
    quint16 Data2 = 0;
    quint16 Data3 = 0;
    std::array<quint8, 8> Data4{};

    constexpr GUID() = default;

    constexpr GUID(quint32 data1, quint16 data2, quint16 data3, quint8 b0, quint8 b1, quint8 b2,
                   quint8 b3, quint8 b4, quint8 b5, quint8 b6, quint8 b7)
        : Data1(data1), Data2(data2), Data3(data3), Data4{b0, b1, b2, b3, b4, b5, b6, b7}
    {}

    constexpr GUID(quint32 data1, quint16 data2, quint16 data3, std::array<quint8, 8> data4)
        : Data1(data1), Data2(data2), Data3(data3), Data4(data4)
    {}

    /// From the text form with braces. A mistyped literal does not compile.
    explicit consteval GUID(const char (&text)[39])
        : Data1(hex(text + 1, 8)), Data2(quint16(hex(text + 10, 4))),
          Data3(quint16(hex(text + 15, 4)))
    {
        for (std::size_t i = 0; i < Data4.size(); ++i)
            Data4[i] = quint8(hex(text + (i < 2 ? 20 : 21) + 2 * i, 2));
    }

    constexpr GUID(const QUuid &id)
        : GUID(id.data1, id.data2, id.data3, id.data4[0], id.data4[1], id.data4[2], id.data4[3],
               id.data4[4], id.data4[5], id.data4[6], id.data4[7])
    {}

    constexpr QUuid toUuid() const
    {
        return {Data1,    Data2,    Data3,    Data4[0], Data4[1], Data4[2],
                Data4[3], Data4[4], Data4[5], Data4[6], Data4[7]};
    }
    constexpr operator QUuid() const { return toUuid(); }

    constexpr bool isNull() const { return *this == GUID(); }

    /// With braces and in upper case, as the registry has it.
    QString toString() const { return toUuid().toString().toUpper(); }

    friend constexpr bool operator==(const GUID &, const GUID &) = default;
    friend constexpr auto operator<=>(const GUID &, const GUID &) = default;
    friend constexpr bool operator==(const GUID &a, const QUuid &b) { return a == GUID(b); }
    friend size_t qHash(const GUID &id, size_t seed = 0) { return qHash(id.toUuid(), seed); }

private:
    static constexpr quint32 hex(const char *digits, int count)
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i) {
            const char digit = digits[i];
            if (digit >= '0' && digit <= '9')
                value = value << 4 | quint32(digit - '0');
            else if (digit >= 'A' && digit <= 'F')
                value = value << 4 | quint32(digit - 'A' + 10);
            else if (digit >= 'a' && digit <= 'f')
                value = value << 4 | quint32(digit - 'a' + 10);
            else
                qFatal("not a hexadecimal digit");
        }
        return value;
    }
};

static_assert(sizeof(GUID) == 16 && alignof(GUID) == 4);

using IID = GUID;
using CLSID = GUID;

inline constexpr GUID GUID_NULL;
