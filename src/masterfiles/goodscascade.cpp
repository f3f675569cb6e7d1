#include "masterfiles/goodscascade.h"

#include "masterfiles/dropdowncombo.h"
#include "masterfiles/goodslookup.h"

void FillGoodsTypeList(QComboBox* types) { SetComboItems(types, GoodsTypeNames()); }

void FillGoodsNameList(QComboBox* names, const QComboBox* types) {
    const QString type = types->currentText().trimmed();
    SetComboItems(names, type.isEmpty() ? QStringList() : GoodsNamesOfType(type));
}

void FillGoodsModelList(QComboBox* models, const QComboBox* types, const QComboBox* names) {
    const QString type = types->currentText().trimmed();
    const QString name = names->currentText().trimmed();
    SetComboItems(models, type.isEmpty() || name.isEmpty() ? QStringList() : GoodsModelsOf(type, name));
}
