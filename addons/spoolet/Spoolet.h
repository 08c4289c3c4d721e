#pragma once

#include "addons/common/effect/CAddOnEffectForm.h"
#include "addons/common/effect/EffectControls.h"

#include <QList>

#include <array>

class CMovieWidget;
class COnOffButton;
class CPixmapSwitcher;
class CPullDownMenu;

/// The face of the tape deck: two machines, each in the look of its deck type. The meters between
/// them belong to the active one, which is the right one while record is on. GUI thread only.
class Spoolet : public CAddOnEffectForm
{
    Q_OBJECT

public:
    Spoolet();

    /// The tape stays empty without it.
    void setMovieFolder(const QString &folder);

protected:
    void unitBound(IMemAPI &api) override;

private:
    enum Side { Left, Right };

    struct DeckControls
    {
        CPixmapSwitcher *face = nullptr;
        QList<DialAndDisplay> dials;
    };

    CPullDownMenu *addDeck(QWidget *container, Side side);
    void addTransport(QWidget *container);
    int deckType(Side side) const;

    void showDeckType(Side side, int type);
    void handleRecord(bool on);
    void bindLevelMeters();
    void updateVUControls();
    void updateTape();

    std::array<DeckControls, 2> m_decks;
    std::array<CPixmapMeter *, 2> m_vuMeters{};
    std::array<CPixmapMeter *, 2> m_levelMeters{};
    DialAndDisplay m_vuAdjust;
    COnOffButton *m_makeUpKey = nullptr;
    COnOffButton *m_speedKey = nullptr;
    COnOffButton *m_tapeKey = nullptr;
    CMovieWidget *m_tape = nullptr;
    bool m_recording = false;
    bool m_adjustingVu = false;
};
