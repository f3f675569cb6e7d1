-- Goods: the goods-type tree, the goods file, the opening stock, the day-by-day stock
-- ledger and the current stock. Columns keep their order: grids and inserts rely on it.

-- The goods-type tree; [父结点] 0 places a type directly under the root.
create table [商品类型] (
  [编号] integer primary key autoincrement,
  [商品类型] text,
  [父结点] integer default 0
);

-- The goods file; goods are identified elsewhere by the type, name and model texts.
create table [货品档案] (
  [编号] integer primary key autoincrement,
  [父结点] integer,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [原始库存] real,
  [进货价格] real,
  [销售价格] real
);
create index [货品档案_商品编号] on [货品档案] ([商品编号]);
create index [货品档案_商品] on [货品档案] ([商品类型], [商品名称], [商品型号]);
create index [货品档案_父结点] on [货品档案] ([父结点]);

-- The opening stock: at most one row per goods item and warehouse.
create table [期初库存] (
  [编号] integer primary key autoincrement,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [仓库编号] text,
  [存放仓库] text,
  [期初库存] real
);
create index [期初库存_商品仓库] on [期初库存] ([商品类型], [商品名称], [商品型号], [存放仓库]);

-- The stock ledger: one row per day on which the stock of a goods item in a warehouse
-- was set or moved. [库存数量] = [期初库存] + the movements in and - the movements out.
create table [仓库清单] (
  [编号] integer primary key autoincrement,
  [日期] text,
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [仓库编号] text,
  [存放仓库] text,
  [期初库存] real,
  [本期入库] real,
  [本期出库] real,
  [本期借出] real,
  [本期归还] real,
  [本期调出] real,
  [本期调入] real,
  [本期退库] real,
  [库存数量] real,
  [进货价格] real,
  [销售价格] real
);
create index [仓库清单_商品仓库日期] on [仓库清单] ([商品类型], [商品名称], [商品型号], [存放仓库], [日期]);
-- The journals read the ledger by period.
create index [仓库清单_日期] on [仓库清单] ([日期]);

-- The current stock: one row per goods item and warehouse.
create table [最终库存] (
  [商品编号] text,
  [商品类型] text,
  [商品名称] text,
  [商品型号] text,
  [单位] text,
  [存放仓库] text,
  [最终库存] real,
  [进货价格] real,
  [销售价格] real
);
create index [最终库存_商品仓库] on [最终库存] ([商品类型], [商品名称], [商品型号], [存放仓库]);
