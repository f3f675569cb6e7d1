-- The application shell: company data, staff and their rights, purchasers.
-- Columns keep their order: grids and inserts rely on it.

-- The one row of company data and the main window's background picture.
create table [用户信息] (
  [用户名称] text not null,
  [联系电话] text,
  [电子邮箱] text,
  [公司网址] text,
  [联系地址] text,
  [图片路径] text,
  [图片宽度] integer,
  [图片高度] integer,
  [显示方式] integer
);
insert into [用户信息] values ('示范商贸有限公司', '', '', '', '', '', 0, 0, 1);

-- Staff: the operators who log in. [操作密码] holds a salted hash, never the password.
create table [工作人员] (
  [编号] integer primary key autoincrement,
  [职员姓名] text,
  [职员编号] text,
  [电话号码] text,
  [手机号码] text,
  [所在部门] text,
  [操作密码] text
);
create unique index [工作人员_职员姓名] on [工作人员] ([职员姓名]);
-- The builder replaces the placeholder with the hash of the initial password.
insert into [工作人员] ([职员姓名], [职员编号], [电话号码], [手机号码], [所在部门], [操作密码])
  values ('超级用户', '', '', '', '', '');

-- One right per operator and function; 0 refuses.
create table [工作人员操作权限] (
  [工作人员] text,
  [系统功能类别] text,
  [系统功能名称] text,
  [操作权限] integer
);
create index [工作人员操作权限_人员功能] on [工作人员操作权限] ([工作人员], [系统功能名称]);

-- The rights template copied to every new staff member; the program never writes it.
-- It grants nothing: a new operator has no right until the superuser grants it in the
-- rights editor (the superuser himself needs no rows).
create table [操作权限集合表] (
  [系统功能类别] text,
  [系统功能名称] text,
  [操作权限] integer
);
insert into [操作权限集合表] ([系统功能类别], [系统功能名称], [操作权限]) values
  ('基础资料设置', '往来单位设置', 0),
  ('基础资料设置', '货品档案设置', 0),
  ('基础资料设置', '仓库设置', 0),
  ('基础资料设置', '工作人员设置', 0),
  ('基础资料设置', '银行帐户设置', 0),
  ('基础资料设置', '费用类型设置', 0),
  ('基础资料设置', '其它收入设置', 0),
  ('基础资料设置', '期初库存设置', 0),
  ('采购管理', '采购订货管理', 0),
  ('采购管理', '采购收货管理', 0),
  ('采购管理', '采购入库管理', 0),
  ('采购管理', '采购付款管理', 0),
  ('销售管理', '销售报价单管理', 0),
  ('销售管理', '销售订单管理', 0),
  ('销售管理', '销售开单管理', 0),
  ('销售管理', '销售收款管理', 0),
  ('仓库管理', '货品入库管理', 0),
  ('仓库管理', '货品出库管理', 0),
  ('仓库管理', '货品退库管理', 0),
  ('仓库管理', '货品借出与归还管理', 0),
  ('仓库管理', '货品调库管理', 0),
  ('仓库管理', '货品盘点清理管理', 0),
  ('钱流管理', '一般费用管理', 0),
  ('钱流管理', '其它收入管理', 0),
  ('钱流管理', '应付帐款管理', 0),
  ('钱流管理', '应收帐款管理', 0),
  ('钱流管理', '银行结算管理', 0),
  ('钱流管理', '现金结算管理', 0),
  ('综合查询', '仓库库存查询', 0),
  ('综合查询', '采购类数据综合查询', 0),
  ('综合查询', '销售类数据综合查询', 0),
  ('综合查询', '货物进出类数据综合查询', 0),
  ('综合查询', '钱流管理类数据综合查询', 0),
  ('统计报表', '销售情况日报表管理', 0),
  ('统计报表', '销售情况月报表管理', 0),
  ('统计报表', '货物进出日报表管理', 0),
  ('统计报表', '货物进出月报表管理', 0),
  ('统计报表', '钱流日记帐管理', 0),
  ('统计报表', '钱流月记帐管理', 0),
  ('统计报表', '仓库库存日记帐管理', 0),
  ('统计报表', '仓库库存月记帐管理', 0),
  ('系统维护', '权限设置', 0),
  ('系统维护', '数据备份', 0),
  ('系统维护', '数据恢复', 0),
  ('系统维护', '数据压缩', 0),
  ('系统维护', '数据清理', 0),
  ('单据查询修改打印', '一般费用单查询修改打印', 0),
  ('单据查询修改打印', '其它收入单查询修改打印', 0),
  ('单据查询修改打印', '应付帐款单查询修改打印', 0),
  ('单据查询修改打印', '应收帐款单查询修改打印', 0),
  ('单据查询修改打印', '银行结算单查询修改打印', 0),
  ('单据查询修改打印', '现金结算单查询修改打印', 0),
  ('单据查询修改打印', '入库单查询修改打印', 0),
  ('单据查询修改打印', '出库单查询修改打印', 0),
  ('单据查询修改打印', '退库单查询修改打印', 0),
  ('单据查询修改打印', '借出单查询修改打印', 0),
  ('单据查询修改打印', '还货单查询修改打印', 0),
  ('单据查询修改打印', '调库单查询修改打印', 0),
  ('单据查询修改打印', '盘点单查询修改打印', 0),
  ('单据查询修改打印', '销售订单查询修改打印', 0),
  ('单据查询修改打印', '销售单查询修改打印', 0),
  ('单据查询修改打印', '销售收款单查询修改打印', 0),
  ('单据查询修改打印', '采购订货单查询修改打印', 0),
  ('单据查询修改打印', '采购收货单查询修改打印', 0),
  ('单据查询修改打印', '采购入库单查询修改打印', 0);

-- Purchasers, delivered with the database; purchasers are typed as free text in the documents.
create table [采购员] (
  [编号] integer primary key autoincrement,
  [采购员] text
);
insert into [采购员] ([采购员]) values ('采购部');
