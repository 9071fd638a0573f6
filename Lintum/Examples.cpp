#include "Lintum/Examples.h"

#include "Common/Lab/Examples/ModelExamples.h"
#include "Lintum/ExampleSet.h"

namespace Lintum {

const Lab::ExamplesSpec& ExamplesSpec() {
    static const Lab::ExamplesSpec spec{
        .BasicFile = BasicSetFile,
        .ExtendedFile = ExtendedSetFile,
        .CustomFile = CustomSetFile,
        .Format = ExampleFormat,
        .Limits = ExampleLimits,
        .InitialTitle = "Basic Set of Examples",
        .CreatePrompt = "You can add to the list a new example where "
                        "the current values of the system properties "
                        "and the initial conditions will be stored.  "
                        "Type in the Name of the new Example "
                        "and then type the text of your Comment: ",
        // The period start of a steady motion becomes the model's initial conditions, texts and numbers alike.
        .PeriodStart = Lab::PeriodStartInto::Model,
        .WarnWithoutSet = true,
        .WindowTwips = {5415, 5685}};
    return spec;
}

Examples::Examples(Lab::WindowSet& windows, Control& control)
    : Lab::ExamplesWindow(windows, ExamplesSpec(), std::make_unique<Lab::ModelExamples<Control>>(control)) {}

} // namespace Lintum
