-- Purchasing and quotations: the purchase orders and purchase receipts (one row per
-- line, the header repeated on every row) and the quotations (one row per goods item
-- quoted to a customer, written at once, without number or date).

create table [报价单] (
  [编号] integer primary key autoincrement,
  [客户名称] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [单价] real,
  [货品描述] text
);
create index [报价单_客户名称] on [报价单] ([客户名称]);

create table [采购订货单] (
  [序号] integer,
  [订货日期] text,
  [凭证号] text,
  [原凭证号] text,
  [客户编号] text,
  [客户名称] text,
  [采购员] text,
  [交货日期] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [数量] real,
  [单价] real,
  [金额] real,
  [备注] text,
  [操作员] text
);
create index [采购订货单_凭证号] on [采购订货单] ([凭证号]);
create index [采购订货单_订货日期] on [采购订货单] ([订货日期]);
create index [采购订货单_客户名称] on [采购订货单] ([客户名称]);

create table [采购收货单] (
  [序号] integer,
  [收货日期] text,
  [凭证号] text,
  [原凭证号] text,
  [客户编号] text,
  [客户名称] text,
  [仓库] text,
  [采购员] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [数量] real,
  [单价] real,
  [金额] real,
  [备注] text,
  [操作员] text
);
create index [采购收货单_凭证号] on [采购收货单] ([凭证号]);
create index [采购收货单_收货日期] on [采购收货单] ([收货日期]);
