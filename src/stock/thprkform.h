#pragma once
#include "stock/partnerdocumentform.h"

// The goods receipt: goods coming into one warehouse from a partner.
class ThprkForm : public PartnerDocumentForm {
    Q_OBJECT
public:
    explicit ThprkForm(QWidget* parent = nullptr);
};

extern ThprkForm* hprkForm;
