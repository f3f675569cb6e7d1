#pragma once
// The drop-down lists of a goods choice's three boxes (type, name, model), refilled
// each time a box drops down; the texts typed stay.
class QComboBox;

// Every type of the type tree.
void FillGoodsTypeList(QComboBox* types);
// The names of the goods of the typed type; none while the type is empty.
void FillGoodsNameList(QComboBox* names, const QComboBox* types);
// The models of the typed type and name; none while either is empty.
void FillGoodsModelList(QComboBox* models, const QComboBox* types, const QComboBox* names);
