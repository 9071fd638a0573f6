#include "Gorvel/Examples.h"

#include "Common/Lab/Examples/ModelExamples.h"
#include "Gorvel/ExampleSet.h"

namespace Gorvel {

const Lab::ExamplesSpec& ExamplesSpec() {
    static const Lab::ExamplesSpec spec{.BasicFile = BasicSetFile,
                                        .ExtendedFile = ExtendedSetFile,
                                        .CustomFile = CustomSetFile,
                                        .Format = ExampleFormat,
                                        .Limits = ExampleLimits,
                                        .InitialTitle = "Basic Set of  Examples:",
                                        .CreatePrompt = "You can add to the list a new example in which "
                                                        "the current values of the system properties "
                                                        "and the initial conditions will be stored.  "
                                                        "Type in the Name of the new Example "
                                                        "and then type the text of your Comment: ",
                                        // A steady motion's period start goes into the new example only: the model
                                        // keeps the initial conditions that its labels state and Restart uses.
                                        .PeriodStart = Lab::PeriodStartInto::NewExample,
                                        .WarnWithoutSet = false};
    return spec;
}

Examples::Examples(Lab::WindowSet& windows, Control& control)
    : Lab::ExamplesWindow(windows, ExamplesSpec(), std::make_unique<Lab::ModelExamples<Control>>(control)) {}

} // namespace Gorvel
