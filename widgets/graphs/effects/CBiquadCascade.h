#pragma once

#include "widgets/Export.h"

#include <vector>

/// A digital filter of second-order sections and, for an odd order, one of first order. It only
/// tells its magnitude response; no audio runs through it. Frequencies are in Hz and gains in dB.
/// One thread at a time.
class CORVEX2_WIDGETS_EXPORT CBiquadCascade
{
public:
    /// Of order 2, and silent until it is designed.
    CBiquadCascade() { SetOrder(2); }

    int order() const { return m_order; }
    /// Leaves the second-order sections zeroed.
    void SetOrder(int n);
    void Reset();

    // Butterworth, of order n.
    void DesignHighPass(int n, double f, double fs);
    void DesignLowPass(int n, double f, double fs);

    /// First order; \a f is the corner next to the plateau.
    void DesignLowShelfA(double f, double gain, double fs);
    // In these four, f is the corner next to unity gain.
    void DesignLowShelfB(double f, double gain, double fs);
    void DesignLowShelf2(double f, double gain, double fs);
    void DesignHighShelf1(double f, double gain, double fs);
    void DesignHighShelf2(double f, double gain, double fs);

    void DesignOnePoleLowPass(double f, double fs);
    /// As in the console's effects, the corner lies near f / 2.
    void DesignOnePoleHighPass(double f, double fs);

    /// -100 where nothing passes.
    double ResponseDb(double f, double fs) const;

private:
    /// (b0 + b1/z + b2/z^2) / (1 - a1/z - a2/z^2)
    struct Section
    {
        double b0 = 0;
        double b1 = 0;
        double b2 = 0;
        double a1 = 0;
        double a2 = 0;
    };

    /// c0 + c1/z + c2/z^2
    struct Polynomial
    {
        double c0 = 0;
        double c1 = 0;
        double c2 = 0;

        Polynomial operator*(double factor) const
        {
            return {c0 * factor, c1 * factor, c2 * factor};
        }
    };

    static Polynomial firstOrderCorner(double t);
    static Polynomial secondOrderCorner(double t, double damping);
    static Section ratio(const Polynomial &numerator, const Polynomial &denominator);

    void requireOrder(int n);
    void designButterworth(int n, double t, const Polynomial &zeros, const Polynomial &oddZero);
    void designShelf(double gain, const Polynomial &boostZeros, const Polynomial &boostPoles);

    std::vector<Section> m_sections;
    Section m_firstOrder;
    int m_order = 0;
};
