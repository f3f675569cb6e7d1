-- The scratch tables of the goods in/out daily and monthly reports: one row per goods
-- item of the last computation of the kind, emptied and refilled by every computation.
create table [入库单日报表临时表] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [当日入库数量] real,
  [当日入库金额] real,
  [本月入库数量] real,
  [本月入库金额] real
);
create table [出库单日报表临时表] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [当日出库数量] real,
  [当日出库金额] real,
  [本月出库数量] real,
  [本月出库金额] real
);
create table [退库单日报表临时表] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [当日退库数量] real,
  [当日退库金额] real,
  [本月退库数量] real,
  [本月退库金额] real
);
create table [入库单月报表临时表] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [本月入库数量] real,
  [本月入库金额] real
);
create table [出库单月报表临时表] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [本月出库数量] real,
  [本月出库金额] real
);
create table [退库单月报表临时表] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [本月退库数量] real,
  [本月退库金额] real
);
