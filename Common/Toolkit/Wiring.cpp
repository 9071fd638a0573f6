#include "Common/Toolkit/Wiring.h"

#include <QWidget>
#include <QtGlobal>

namespace Toolkit {

namespace {

WiringSeam* Seam = nullptr;

// The window the object belongs to, by its name, and the part searched when that is not the window itself.
std::string PlaceOf(const QObject* within) {
    if (within == nullptr) return "the program";
    std::string place;
    const QObject* top = within;
    if (const auto* widget = qobject_cast<const QWidget*>(within)) top = widget->window();
    place = "window '" + top->objectName().toStdString() + "'";
    if (top != within) place += " (in '" + within->objectName().toStdString() + "')";
    return place;
}

} // namespace

void WiringFault(std::string_view kind, std::string_view name, const QObject* within) {
    const std::string fault = "no " + std::string(kind) + " '" + std::string(name) + "' in " + PlaceOf(within);
    if (Seam != nullptr) {
        Seam->Recorded.push_back(fault);
        if (Seam->OnFault) Seam->OnFault(fault);
        return;
    }
    qWarning("Wiring fault: %s", fault.c_str());
    Q_ASSERT_X(false, "Toolkit::WiringFault", fault.c_str());
}

WiringSeam::WiringSeam(std::function<void(const std::string&)> onFault)
    : OnFault(std::move(onFault))
    , Previous(Seam) {
    Seam = this;
}

WiringSeam::~WiringSeam() {
    Seam = Previous;
}

} // namespace Toolkit
