-- Scratch tables of the sales and collection daily and monthly reports: one row per
-- goods item or customer of the last computation of each kind, emptied and refilled
-- by every computation of that kind.

create table [商品销售日报表临时表] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [当日销售数量] real,
  [当日销售金额] real,
  [本月销售数量] real,
  [本月销售金额] real
);

create table [商品销售回款日报表临时表] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [当日回款金额] real,
  [本月回款金额] real
);

create table [客户销售日报表临时表] (
  [客户编号] text,
  [客户名称] text,
  [当日销售金额] real,
  [本月销售金额] real
);

create table [客户回款日报表临时表] (
  [客户编号] text,
  [客户名称] text,
  [当日回款金额] real,
  [本月回款金额] real
);

create table [商品销售月报表临时表] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [销售数量] real,
  [销售金额] real
);

create table [商品销售回款月报表临时表] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [回款金额] real
);

create table [客户销售月报表临时表] (
  [客户编号] text,
  [客户名称] text,
  [销售数量] real,
  [销售金额] real
);

create table [客户回款月报表临时表] (
  [客户编号] text,
  [客户名称] text,
  [回款金额] real
);
