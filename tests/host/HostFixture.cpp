/*
 * Starts the program's window with the component for a test, and reaches through the component to
 * its model, by which a fader is read and moved.
 */
#include "tests/host/HostFixture.h"

#include "genericeditor/IComponentCore.h"

#include <QApplication>

QString HostFixture::start(const StartOptions &options)
{
    // Destroys the old window before the new one is built; the assignment alone would build the
    // new one first.
    m_window.reset();
    m_window = std::make_unique<HostWindow>(CORVEX2_COMPONENT_FILE);
    QString error;
    const bool started = m_window->start(options, &error);
    EXPECT_EQ(started, error.isEmpty());
    QCoreApplication::processEvents();
    return error;
}

IMemAPI &HostFixture::model() const
{
    const auto core = queryInterface<IUnknown>(m_window->editor().services().get(), IID_IUnknown);
    return *dynamic_cast<IComponentCore &>(*core).memApi();
}

int HostFixture::fader() const
{
    return model().readValue(faderAddress());
}

void HostFixture::moveFader(int value) const
{
    EXPECT_EQ(model().writeValue(faderAddress(), value), S_OK);
    QCoreApplication::processEvents();
}

TSingleBaseAddress HostFixture::faderAddress() const
{
    const QString name = "00kInputFader/kFader";
    TParsedAddress parsed;
    model().MAPI_parseNamedAddress(&parsed, &name);
    return parsed.sections.at(0);
}
