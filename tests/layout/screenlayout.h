#pragma once
// Reads a window as it is drawn and lists what an operator could not read or use:
// captions cut by their control, controls standing outside their parent, visible
// siblings lying over each other, grid columns and fields too narrow for a voucher number.
#include <QStringList>

class QWidget;

namespace testing_support {

// The longest voucher number the system writes: prefix, day and five-digit count.
inline const QString kWidestVoucherNumber = QStringLiteral("RK261226-00001");

// The faults of one window, each as "path: what"; empty when the window reads well.
QStringList layoutFaults(QWidget* window);

}  // namespace testing_support
