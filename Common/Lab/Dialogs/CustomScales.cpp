#include "Common/Lab/Dialogs/CustomScales.h"

namespace Lab {

MaximumRow MaxAngleRow(double highest, int barMax, std::string_view rangeText) {
    const Core::BoxText range = Warning(rangeText.empty() ? "Admissible values of maximal angle \n"
                                                            "lie in the interval (0.5 - 360) degrees."
                                                          : rangeText);
    return {.Field = {.Box = "Max_Angle",
                      .Bar = "Max_Angle_Scroll",
                      .BarMin = 5,
                      .BarMax = barMax,
                      .SmallChange = 10,
                      .LargeChange = 100,
                      .BarFactor = 10,
                      .BarPattern = "##0.0",
                      .TypedPattern = "##0.0#######",
                      .Low = {.Value = 0.5, .Open = true, .Warning = range},
                      .High = {.Value = highest, .Warning = range}},
            .NameLabel = "Label2",
            .Name = " Max. Deflection Angle:",
            .Initial = 155,
            .InitialPattern = "##0.0#",
            .CommitMin = 0.5,
            .OkMax = highest,
            .OkRefusal = TooLargeMaxAngle("Maximal deflection can not exceed 360 degrees")};
}

MaximumRow MaxVelocityRow(int barMin, std::string_view rangeText) {
    const Core::BoxText range = Warning(rangeText.empty() ? "Admissible values of maximal angular velocity \n"
                                                            "lie in the interval (0.1 - 10) units of natural frequency."
                                                          : rangeText);
    return {.Field = {.Box = "Max_Velocity",
                      .Bar = "Max_Vel_Scroll",
                      .BarMin = barMin,
                      .BarMax = 10000,
                      .SmallChange = 10,
                      .LargeChange = 100,
                      .BarFactor = 1000,
                      .BarPattern = "##0.0#",
                      .TypedPattern = "0.0#######",
                      .Low = {.Value = 0.1, .Open = true, .Warning = range},
                      .High = {.Value = 10, .Warning = range}},
            .NameLabel = "Label3",
            .Name = " Max. Angular Velocity:",
            .Initial = 2,
            .InitialPattern = "0.0",
            .CommitMin = 0.1,
            .OkMax = 10,
            .OkRefusal = TooLargeMaxVelocity("Maximal velocity should not exceed 10 units\n"
                                             "of the frequency of natural oscillations")};
}

Core::BoxText TooLargeMaxAngle(std::string_view text, std::string_view title) {
    return Warning(text, title);
}

Core::BoxText TooLargeMaxVelocity(std::string_view text, std::string_view title) {
    return Warning(text, title);
}

} // namespace Lab
