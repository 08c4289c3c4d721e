/*
 * Checks the COM layer: the GUID type, reference counting with aggregation, and the stream over a
 * Qt device. Whole owns a Part that is built with Whole as its outer, and both count themselves in
 * an integer of the test. That integer shows when the pair really ends.
 */
#include "platform/ComObject.h"
#include "platform/ComPtr.h"
#include "platform/DeviceStream.h"
#include "tests/support/Printers.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr IID IID_IWhole{"{ADC7696F-CBEC-4A50-AA39-AA08E6D04E7E}"};
constexpr IID IID_IPart{"{12c0686a-138a-4103-9d15-b9e4e7c2e1f1}"};

class Part : public ComObject<IUnknown>
{
public:
    Part(IUnknown *outer, int &alive) : ComObject("Part", IID_IPart, outer), m_alive(++alive) {}
    ~Part() override { --m_alive; }

private:
    int &m_alive;
};

class Whole : public ComObject<IUnknown>
{
public:
    explicit Whole(int &alive)
        : ComObject("Whole", IID_IWhole), m_alive(++alive), m_part(makeCom<Part>(this, alive))
    {}

    // The passing reference is released after the count is lowered. If that release began a second
    // destruction, the count would fall below zero.
    ~Whole() override
    {
        // Code that runs during the end may still take and drop a reference.
        const ComPtr<IUnknown> passing(this);
        --m_alive;
    }

    // The part's interface is answered from m_part, and other requests go to the base class.
    HRESULT interfaceLookup(const IID &iid, void **out) override
    {
        return iid == IID_IPart ? offer<IUnknown>(m_part.get(), out)
                                : ComObject::interfaceLookup(iid, out);
    }

private:
    int &m_alive;
    ComPtr<Part> m_part;
};

TEST(Guid, TextPartsAndQUuidAgree)
{
    constexpr GUID parts(0xADC7696F, 0xCBEC, 0x4A50, 0xAA, 0x39, 0xAA, 0x08, 0xE6, 0xD0, 0x4E,
                         0x7E);
    const QUuid uuid("{adc7696f-cbec-4a50-aa39-aa08e6d04e7e}");
    EXPECT_TRUE(parts == IID_IWhole);
    EXPECT_EQ(parts.toUuid(), uuid);
    EXPECT_TRUE(GUID(uuid) == parts);
    EXPECT_EQ(IID_IPart.toString(), "{12C0686A-138A-4103-9D15-B9E4E7C2E1F1}");
}

TEST(ComObject, APartSharesIdentityAndLifeWithItsOuter)
{
    int alive = 0;
    ComPtr<Whole> whole = makeCom<Whole>(alive);
    ComPtr<IUnknown> part = queryInterface<IUnknown>(whole.get(), IID_IPart);
    ASSERT_TRUE(part);
    // The two uses are the test's own pointers. The hold that m_part has is not among them, or the
    // pair would keep itself alive.
    EXPECT_EQ(whole->useCount(), 2U);
    EXPECT_EQ(queryInterface<IUnknown>(part.get(), IID_IUnknown).get(), whole.get());

    // Starts out non-null, so that the failed query can be seen to clear it.
    void *out = &alive;
    EXPECT_EQ(part->QueryInterface(IID_IStream, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(whole->useCount(), 2U);

    whole.reset();
    // The pointer to the part alone keeps both objects alive.
    EXPECT_EQ(alive, 2);
    part.reset();
    EXPECT_EQ(alive, 0);
}

TEST(ComObject, CountsOnManyThreads)
{
    int alive = 0;
    {
        // Declared before the object, so the local pointer is dropped first and the joins follow.
        // The last reference may thus be released on any of the threads, and the count is read
        // after they have ended.
        std::vector<std::jthread> threads;
        const ComPtr<Whole> whole = makeCom<Whole>(alive);
        threads.reserve(4);
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([whole] {
                for (int round = 0; round < 10'000; ++round)
                    queryInterface<IUnknown>(whole.get(), IID_IPart);
            });
        }
    }
    EXPECT_EQ(alive, 0);
}

TEST(DeviceStream, ReportsShortReadsAndRefusedWrites)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const ComPtr<IStream> stream = createDeviceStream(&buffer);
    char bytes[4] = {};
    ULONG count = 0;
    EXPECT_EQ(stream->Write("abcdef", 6, nullptr), S_OK);
    EXPECT_EQ(stream->Read(bytes, 4, &count), E_FAIL);

    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(stream->Read(bytes, 4, &count), S_OK);
    // Of six bytes the first read took four, so two are left and the result is S_FALSE with a
    // count of 2.
    EXPECT_EQ(stream->Read(bytes, 4, &count), S_FALSE);
    EXPECT_EQ(QByteArray(bytes, count), "ef");
    EXPECT_EQ(stream->Write("x", 1, &count), E_FAIL);
    // The count still held 2 from the read, so the refused write must have reset it.
    EXPECT_EQ(count, 0U);
}

} // namespace
