#pragma once
#include "stock/partnerdocumentform.h"

// The return to stock: goods that a customer or department brings back into one warehouse.
class ThptkForm : public PartnerDocumentForm {
    Q_OBJECT
public:
    explicit ThptkForm(QWidget* parent = nullptr);
};

extern ThptkForm* hptkForm;
