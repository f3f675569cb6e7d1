-- Sales documents: the stored orders, invoices and collections (one row per line, the
-- header repeated on every row) and the scratch lines of the collection being entered.

create table [销售订单] (
  [序号] integer,
  [订货日期] text,
  [凭证号] text,
  [原凭证号] text,
  [客户编号] text,
  [客户名称] text,
  [业务员] text,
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
create index [销售订单_凭证号] on [销售订单] ([凭证号]);
create index [销售订单_订货日期] on [销售订单] ([订货日期]);

create table [销售开单] (
  [序号] integer,
  [销售日期] text,
  [凭证号] text,
  [原凭证号] text,
  [客户编号] text,
  [客户名称] text,
  [业务员] text,
  [仓库] text,
  [运输方式] text,
  [出库方式] text,
  [收货地址] text,
  [付款方式] text,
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
create index [销售开单_凭证号] on [销售开单] ([凭证号]);
create index [销售开单_销售日期] on [销售开单] ([销售日期]);

create table [销售收款单] (
  [序号] integer,
  [收款日期] text,
  [凭证号] text,
  [原凭证号] text,
  [客户编号] text,
  [客户名称] text,
  [业务员] text,
  [收款方式] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [总金额] real,
  [已收金额] real,
  [未收金额] real,
  [销售单号] text,
  [备注] text,
  [操作员] text
);
create index [销售收款单_凭证号] on [销售收款单] ([凭证号]);
create index [销售收款单_收款日期] on [销售收款单] ([收款日期]);

create table [临时销售收款单] (
  [序号] integer,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [总金额] real,
  [已收金额] real,
  [未收金额] real,
  [销售单号] text,
  [备注] text
);
