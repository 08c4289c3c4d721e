#pragma once

#include "widgets/Export.h"

#include <memory>

/// Converts one parameter of the effect equaliser between the console's raw value and its real
/// unit. Where a range is empty, every value stands for its minimum. Constant; any thread.
class CORVEX2_WIDGETS_EXPORT VEQParam
{
public:
    VEQParam(int minValue, int maxValue, float minReal, float maxReal)
        : minValue(minValue), maxValue(maxValue), minReal(minReal), maxReal(maxReal)
    {}
    virtual ~VEQParam() = default;

    virtual double toReal(int value) const = 0;
    /// Truncates, and does not keep to the raw range.
    virtual int toValue(float real) const = 0;

    const int minValue;
    const int maxValue;
    const float minReal;
    const float maxReal;

protected:
    /// 0 at minValue and 1 at maxValue.
    double shareOf(int value) const;
    /// The raw value that lies \a part / \a whole of the way up.
    int valueAt(double part, double whole) const;
};

/// Equal raw steps add equal amounts.
class CORVEX2_WIDGETS_EXPORT LinearVEQParam : public VEQParam
{
public:
    using VEQParam::VEQParam;
    double toReal(int value) const override;
    int toValue(float real) const override;
};

/// Equal raw steps multiply by equal factors.
class CORVEX2_WIDGETS_EXPORT LogVEQParam : public VEQParam
{
public:
    using VEQParam::VEQParam;
    double toReal(int value) const override;
    int toValue(float real) const override;
};

/// The raw value is the real one.
class CORVEX2_WIDGETS_EXPORT NullVEQParam : public VEQParam
{
public:
    using VEQParam::VEQParam;
    double toReal(int value) const override;
    int toValue(float real) const override;
};

/// The raw value is a place in a table of 136 frequencies, forty to a decade, in which 32 is
/// 100 Hz. A frequency between two entries gives the higher one.
class CORVEX2_WIDGETS_EXPORT FreqTblVEQParam : public VEQParam
{
public:
    using VEQParam::VEQParam;
    double toReal(int value) const override;
    int toValue(float real) const override;
};

/// Null unless \a kind is a VEQ::Conversion.
CORVEX2_WIDGETS_EXPORT std::unique_ptr<VEQParam>
CreateVEQParam(int kind, int minValue, int maxValue, float minReal, float maxReal);
