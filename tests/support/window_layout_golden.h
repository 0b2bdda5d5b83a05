#pragma once
// The window's forty controls as designed, written out once for the tests
// of both windows: each window must show exactly these, whatever its own
// layout code derives them from.

namespace slab::testing {

struct DesignedControl {
  const char* name;    // the object name
  const char* parent;  // the frame whose area the position is in; "" for the window
  int left, top, width, height;
  const char* text;  // caption, label text or design-time box text (UTF-8); "" for none
};

inline constexpr DesignedControl kDesignedControls[] = {
    {"Memo1", "", 543, 17, 482, 504, ""},
    {"Button1", "", 944, 530, 81, 27, "计算"},
    {"Panel1", "", 9, 15, 527, 175, ""},
    {"Image1", "Panel1", 0, 0, 526, 172, ""},
    {"GroupBox1", "", 9, 254, 259, 235, "截面参数"},
    {"GroupBox2", "", 276, 198, 259, 182, "荷载与材料"},
    {"GroupBox3", "", 276, 388, 259, 101, "压型钢板数据库"},
    {"Panel2", "", 8, 200, 187, 50, ""},
    {"Image2", "Panel2", 2, 2, 183, 46, ""},
    {"Edit1", "GroupBox1", 164, 17, 87, 22, "56"},
    {"Edit2", "GroupBox1", 164, 43, 87, 22, "15"},
    {"Edit3", "GroupBox1", 164, 69, 87, 22, "58"},
    {"Edit4", "GroupBox1", 164, 95, 87, 22, "75"},
    {"Edit5", "GroupBox1", 164, 121, 87, 22, "80"},
    {"Edit6", "GroupBox1", 164, 146, 87, 22, "1.2"},
    {"Edit7", "GroupBox1", 164, 172, 87, 22, "2.4"},
    {"Edit14", "GroupBox1", 164, 198, 87, 22, "0"},
    {"Edit8", "GroupBox2", 164, 17, 87, 22, "1.5"},
    {"Edit9", "GroupBox2", 164, 43, 87, 22, "1.5"},
    {"Edit10", "GroupBox2", 164, 69, 87, 22, "2.5"},
    {"Edit11", "GroupBox2", 164, 95, 87, 22, "215"},
    {"Edit12", "GroupBox2", 164, 121, 87, 22, "11.9"},
    {"Edit13", "GroupBox2", 164, 146, 87, 22, "28000"},
    {"Label1", "GroupBox1", 34, 26, 109, 14, "压型钢板宽度B1(mm)"},
    {"Label2", "GroupBox1", 34, 52, 109, 14, "压型钢板宽度B2(mm)"},
    {"Label3", "GroupBox1", 34, 78, 109, 14, "压型钢板宽度B3(mm)"},
    {"Label4", "GroupBox1", 34, 103, 108, 14, "压型钢板高度hs(mm)"},
    {"Label5", "GroupBox1", 34, 129, 108, 14, "混凝土板厚度hc(mm)"},
    {"Label6", "GroupBox1", 34, 155, 109, 14, "压型钢板厚度TK(mm)"},
    {"Label7", "GroupBox1", 86, 181, 64, 14, "楼板跨度(m)"},
    {"Label14", "GroupBox1", 17, 207, 133, 14, "每米压板惯性矩Is(cm4/m)"},
    {"Label8", "GroupBox2", 43, 26, 105, 14, "附加恒载SDL(kN/m2)"},
    {"Label9", "GroupBox2", 17, 52, 126, 14, "施工活荷载CONS(kN/m2)"},
    {"Label10", "GroupBox2", 34, 78, 107, 14, "使用活载LIVE(kN/m2)"},
    {"Label11", "GroupBox2", 34, 103, 110, 14, "钢板屈服强度fa(MPa)"},
    {"Label12", "GroupBox2", 26, 129, 122, 14, "混凝土抗压强度fc(MPa)"},
    {"Label13", "GroupBox2", 26, 155, 124, 14, "混凝土弹性模量Ec(MPa)"},
    {"Label16", "GroupBox3", 26, 34, 24, 14, "型号"},
    {"ComboBox1", "GroupBox3", 64, 32, 185, 22, ""},
    {"Button2", "GroupBox3", 168, 64, 75, 25, "载入表格"},
};

}  // namespace slab::testing
