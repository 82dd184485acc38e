// A new database file holds exactly the twelve tables and the default rows
// listed here; the expected rows are written out on their own, not taken from
// the table classes.

#include "storefixture.h"

#include <QSet>

namespace {

// One expected row of CommonSetting or ReportSetting. Both tables are read with the same query and
// compared field by field in SettingTablesHoldTheirDefaultRows, so one struct serves both.
struct SettingRow
{
    int id;
    const char *name;
    // Written here as a number, though the database holds the value as text. The test turns it
    // into a string before comparing, so 7 has to match "7".
    int value;
    const char *desc;
};

// One expected row of ShortcutsSetting. Its value is a key sequence in text form, and it carries a
// module index that the other two setting tables do not have.
struct ShortcutRow
{
    int id;
    const char *name;
    const char *key;
    // Groups the hotkeys by the area named at the start of the description: 0 general, 1 menu bar,
    // 2 file management, 3 picture toolbar, 4 video toolbar, 5 report editing.
    int module;
    const char *desc;
};

// One expected row of CtrlMenu. The status column is missing here because the test expects 1 for
// each menu.
struct MenuRow
{
    int id;
    const char *name;
    const char *desc;
};

// One expected button of CtrlEditBar. It carries neither id nor position: the test derives both
// from the place of the row within its page, so moving a row in the array changes what is expected
// of it and of the rows after it on that page.
struct EditBarRow
{
    // Refers to the id of a MenuRow and marks the page. A change of this value from one row to the
    // next is what starts a new page in the test.
    int menuId;
    const char *name;
    const char *desc;
};

// Must stay sorted by id without gaps in the reading order, since the query sorts by setting_id
// and row i of the result is compared with element i here.
const SettingRow kCommonSettingRows[] = {
    {1, "temperature_unit", 0, "温度单位设置"},
    {2, "distance_unit", 0, "距离设置"},
    {3, "precision_level", 1, "温度精度设置"},
    {4, "global_thermo_scale", 0, "全局温标设置"},
    {5, "image_thermo_scale", 0, "图片温标设置"},
    {6, "thermo_scale_color", 7, "温标颜色设置"},
    {7, "thermo_scale_font_size", 3, "温标字体大小设置"},
    {8, "action_redo_count", 1, "操作撤回设置"},
    {9, "file_delete_link", 0, "文件夹删除关联本地"},
    {10, "analyzeobj_position_show", 0, "分析对象坐标显示"},
    {11, "analyzeobj_curous_show", 0, "线分析对象光标"},
    {12, "analyzeobj_curous_pos_default", 0, "分析对象默认位置"},
    {13, "palette_save", 0, "色带条"},
    {14, "thermo_scale_font_color", 7, "分析对象字体颜色设置"},
    {15, "mouse_curous_show", 0, "鼠标跟随点光标"},
};

// Ids start at 1 again, as each table numbers its own rows. Names are compared exactly, including
// upper and lower case, so a change of spelling in the defaults has to be repeated here.
const SettingRow kReportSettingRows[] = {
    {1, "reports_format", 1, "报表格式设置"},
    {2, "reports_thermo_scale_type", 0, "报表温标显示设置"},
    {3, "auto_load_smart_analyze_result", 0, "自动加载智能分析数据标识"},
    {4, "use_default_logo", 0, "报表默认图表使用标识"},
    {5, "use_export_auto_save", 1, "报表导出后自动打开报表"},
    {6, "image_embed_file_name", 0, "图像列表文件名显示标识"},
    {7, "image_embed_report_create_date", 1, "图像列表报表生成日期显示标识"},
    {8, "image_embed_report_create_time", 1, "图像列表报表生成时间显示标识"},
    {9, "image_embed_capture_date", 0, "图像列表图片拍摄日期显示标识"},
    {10, "image_embed_capture_time", 0, "图像列表图片拍摄时间显示标识"},
    {11, "image_embed_distance", 1, "图像列表距离显示标识"},
    {12, "image_embed_emissivity", 1, "图像列表发射率显示标识"},
    {13, "image_embed_humidity", 1, "图像列表湿度显示标识"},
    {14, "image_embed_high_temperature", 1, "图像列表最高温显示标识"},
    {15, "image_embed_low_temperature", 1, "图像列表最低温显示标识"},
    {16, "image_embed_gps_info", 1, "图像列表平均温显示标识"},
    {17, "action_redo_count", 0, "图像列表gps数据显示标"},
    {18, "REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", 0, "图像列表反射温度显示标识"},
    {19, "REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", 0, "图像列表大气透过率显示标识"},
    {20, "REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", 0, "图像列表光学透过率显示标"},
    {21, "image_embed_dev_type", 0, "图像列表设备型号显示标识"},
    {22, "object_embed_high_temperature", 1, "对象列表最高温显示标识"},
    {23, "object_embed_low_temperature", 1, "对象列表最低温显示标识"},
    {24, "object_embed_average_temperature", 1, "对象列表平均温显示标识"},
    {25, "object_embed_distance", 0, "对象列表距离显示标识"},
    {26, "object_embed_emissivity", 1, "对象列表发射率显示标识"},
    {27, "object_embed_humidity", 0, "对象列表湿度显示标识"},
    {28, "object_embed_reflect_temperature", 0, "对象列表反射温度显示标识"},
    {29, "object_embed_Atmospheric_transmittance", 0, "对象列表大气透过率显示标识"},
    {30, "object_embed_optics_transmittance", 0, "对象列表光学透过率显示标识"},
};

// Ordered by id like the setting rows. Row 12 holds only the modifier "Ctrl+" with no key after
// it, and that text has to be stored unchanged.
const ShortcutRow kShortcutRows[] = {
    {1, "shortcut_custom_save", "Ctrl+S", 0, "通用-保存"},
    {2, "shortcut_custom_saveas", "Ctrl+Shift+S", 0, "通用-另存为"},
    {3, "shortcut_custom_quit", "Alt+F4", 0, "通用-退出"},
    {4, "shortcut_custom_delete", "Delete", 0, "通用-删除选中"},
    {5, "shortcut_menu_file_manage", "F1", 1, "菜单栏-文件管理"},
    {6, "shortcut_menu_pic_analyze", "F2", 1, "菜单栏-图片分析"},
    {7, "shortcut_menu_video_analyze", "F3", 1, "菜单栏-视频分析"},
    {8, "shortcut_menu_report_edit", "F4", 1, "菜单栏-报表编辑"},
    {9, "shortcut_menu_img_algothrim", "F5", 1, "菜单栏-图像优化"},
    {10, "shortcut_menu_setting", "F6", 1, "菜单栏-选项"},
    {11, "shortcut_menu_help", "F7", 1, "菜单栏-帮助"},
    {12, "shortcut_file_manage_choose", "Ctrl+", 2, "文件管理-选择多个对象"},
    {13, "shortcut_pic_toolbar_choose_curous", "A", 3, "图片工具栏-选择温标"},
    {14, "shortcut_pic_toolbar_paint_point", "P", 3, "图片工具栏-画点"},
    {15, "shortcut_pic_toolbar_paint_line", "L", 3, "图片工具栏-画线"},
    {16, "shortcut_pic_toolbar_paint__tdiff_line", "D", 3, "图片工具栏-画温差线"},
    {17, "shortcut_pic_toolbar_paint_rect", "R", 3, "图片工具栏-画矩形"},
    {18, "shortcut_pic_toolbar_paint_round", "C", 3, "图片工具栏-画圆形"},
    {19, "shortcut_pic_toolbar_paint_polygon", "S", 3, "图片工具栏-画多边形"},
    {20, "shortcut_pic_toolbar_stroke_tool", "O", 3, "图片工具栏-描边工具"},
    {21, "shortcut_pic_toolbar_mark_tool", "Q", 3, "图片工具栏-三相标注工具"},
    {22, "shortcut_pic_toolbar_recover_size", "E", 3, "图片工具栏-还原实际大小"},
    {23, "shortcut_video_toolbar_stop", "Ctrl+W", 4, "视频工具栏-停止"},
    {24, "shortcut_video_toolbar_start_pause", "Space", 4, "视频工具栏-开始播放/暂停播放"},
    {25, "shortcut_video_toolbar_pre_frame", "Left", 4, "视频工具栏-上一帧"},
    {26, "shortcut_video_toolbar_next_frame", "Right", 4, "视频工具栏-下一帧"},
    {27, "shortcut_video_toolbar_skip_frame", "Enter", 4, "视频工具栏-帧数跳转"},
    {28, "shortcut_report_edit_insert_pic", "Ctrl+I", 5, "报表编辑栏-插入图片"},
    {29, "shortcut_report_edit_insert_text", "Ctrl+T", 5, "报表编辑栏-插入文本"},
    {30, "shortcut_report_edit_insert_excel", "Ctrl+F", 5, "报表编辑栏-插入表格"},
    {31, "shortcut_report_edit_insert_arrow", "Ctrl+U", 5, "报表编辑栏-插入箭头"},
    {32, "shortcut_report_edit_insert_histogram", "Ctrl+H", 5, "报表编辑栏-插入直方图"},
    {33, "shortcut_report_edit_insert_graph", "Ctrl+J", 5, "报表编辑栏-插入曲线图"},
    {34, "shortcut_report_edit_insert_analyzeobj", "Ctrl+K", 5, "报表编辑栏-插入分析对象"},
};

// The ids are the page numbers that kEditBarRows refers to. Pages 6 and 7 have no buttons there,
// so only five pages show up in the range check further down.
const MenuRow kMenuRows[] = {
    {1, "file_manager", "文件管理"},
    {2, "image_analysis", "图片分析"},
    {3, "video_analysis", "视频分析"},
    {4, "report", "报表编辑"},
    {5, "image_optimization", "图像优化"},
    {6, "option", "选项"},
    {7, "help", "帮助"},
};

// Page by page, in bar order.
const EditBarRow kEditBarRows[] = {
    {1, "file_mod_import_fold", "导入文件夹"},
    {1, "file_mod_import_cloud_file", "导入云文件"},
    {1, "file_mod_import_wifi_file", "隔空导入"},
    {1, "file_mod_smart_analysis", "智能分析"},
    {1, "file_mod_batch_analysis", "批量分析"},
    {1, "file_mod_quick_report_wizard", "快速报表向导"},
    {1, "file_mod_export_report", "报表导出"},
    {1, "file_mod_rename", "修改文件名"},
    {1, "file_mod_text_comment", "文字注释"},
    {1, "file_mod_voice_comment", "语音注释"},
    {1, "file_mod_position_comment", "位置注释"},
    {1, "file_mod_sort_files", "文件排序"},
    {2, "image_mod_import_image", "导入图片"},
    {2, "image_mod_save_image", "保存图片"},
    {2, "image_mod_export_measure_data", "导出测温数据"},
    {2, "image_mod_smart_analysis", "智能分析"},
    {2, "image_mod_export_report", "导出报表"},
    {2, "image_mod_color_tape", "色带"},
    {2, "image_mod_isotherm", "等温线设置"},
    {2, "image_mod_histogram", "直方图"},
    {2, "image_mod_curve_chat", "曲线图"},
    {2, "image_mod_object_data", "对象数据"},
    {2, "image_mod_image_fusion", "图片融合"},
    {2, "image_mod_show_mode", "3d模式"},
    {2, "image_mod_comment", "注释"},
    {2, "image_mod_temperature_display", "温标显示方式"},
    {2, "image_mod_analysis_setting", "分析对象设置"},
    {3, "video_mod_link_device", "连接设备"},
    {3, "video_mod_open_video", "打开录像"},
    {3, "video_mod_export_measure_data", "导出测温数据"},
    {3, "video_mod_smart_analysis", "智能分析"},
    {3, "video_mod_control_device", "控制设备"},
    {3, "video_mod_color_tape", "色带"},
    {3, "video_mod_snapshot", "截图拍照"},
    {3, "video_mod_record_video", "开始录像"},
    {3, "video_mod_auto_snapshot", "视频自动截图"},
    {3, "video_mod_analysis_data_curve", "分析对象温度曲线"},
    {3, "video_mod_temperature_display", "温标显示方式"},
    {3, "video_mod_analysis_setting", "分析对象设置"},
    {4, "report_mod_import_file", "导入文件"},
    {4, "report_mod_print_report", "打印报表"},
    {4, "report_mod_save_report", "保存报表"},
    {4, "report_mod_files_sort", "文件排序"},
    {4, "report_mod_smart_analysis", "智能分析"},
    {4, "report_mod_insert_image", "插入图片"},
    {4, "report_mod_insert_logo", "插入logo"},
    {4, "report_mod_insert_comment", "插入注释"},
    {4, "report_mod_insert_text", "插入文本"},
    {4, "report_mod_insert_table", "插入表格"},
    {4, "report_mod_insert_arrows", "插入箭头"},
    {4, "report_mod_histogram", "直方图"},
    {4, "report_mod_curve_chat", "曲线图"},
    {4, "report_mod_object_data", "对象数据"},
    {4, "report_mod_delete_selected", "删除选中"},
    {4, "report_mod_set_template", "添加为模板"},
    {5, "optimization_mod_import_file", "导入文件"},
    {5, "optimization_mod_import_cloud_file", "导入云文件"},
    {5, "optimization_mod_save_image", "保存图片"},
    {5, "optimization_mod_image_stitching", "图片拼接"},
    {5, "optimization_mod_resolution_reconstruction", "超分辨率重建"},
    {5, "optimization_mod_trend_analysis", "趋势分析"},
};

// Decodes the literals as UTF-8, which the Chinese descriptions need. Plain ASCII names and keys
// pass through the same way, so one helper fits all the columns.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST_F(StoreTest, FreshFileHasExactlyTheTwelveTables)
{
    // Checked before the raw connection is opened, because SQLite can create a missing file on
    // opening and would then hide that the store had made none.
    ASSERT_TRUE(QFileInfo(databaseFile()).isFile());
    RawDatabase raw(databaseFile());
    QStringList expected = {"CommonSetting", "CtrlEditBar", "CtrlMenu", "FolderPath",
                            "ReportRecentRecord", "ReportSetting", "ShortcutsSetting",
                            "StandingWithSVSeries", "Task", "TaskWithSVSeries", "UpdateSetting",
                            "UserInfo"};
    // The comparison is by position, so the expected names are sorted instead of relying on the
    // order in which they are typed. A new table can be added anywhere in the list.
    expected.sort();
    // Comparing whole lists catches an unexpected extra table as well as a missing one.
    EXPECT_EQ(raw.tables(), expected);
}

TEST_F(StoreTest, SettingTablesHoldTheirDefaultRows)
{
    RawDatabase raw(databaseFile());
    // Pairs a table name with its expected rows. The count travels along because the array size is
    // lost once the array is held as a pointer.
    struct Case
    {
        const char *table;
        const SettingRow *rows;
        int count;
    };
    const Case cases[] = {
        {"CommonSetting", kCommonSettingRows, int(std::size(kCommonSettingRows))},
        {"ReportSetting", kReportSettingRows, int(std::size(kReportSettingRows))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        // A table name cannot be a bound parameter, so it is put into the statement text. typeof()
        // reports how SQLite stored the value, which the converted QVariant alone would not
        // reveal.
        const auto rows = raw.rows(QStringLiteral("SELECT setting_id, setting_name, setting_value, "
                                                  "typeof(setting_value), setting_value_type, "
                                                  "setting_value_desc FROM %1 ORDER BY setting_id")
                                       .arg(u(c.table)));
        // Has to be an ASSERT: the loop indexes both sides up to c.count, and a shorter result
        // would be read past its end. A failure here also ends the test before the second table.
        ASSERT_EQ(rows.size(), c.count);
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(c.rows[i].name);
            EXPECT_EQ(rows[i][0].toInt(), c.rows[i].id);
            EXPECT_EQ(rows[i][1].toString(), u(c.rows[i].name));
            EXPECT_EQ(rows[i][2].toString(), QString::number(c.rows[i].value));
            // Even numeric settings must be stored as text. This is why values loaded from the
            // file come back as strings such as "0" in the table classes.
            EXPECT_EQ(rows[i][3].toString(), QStringLiteral("text"));
            // The type column is 0 in these two tables, whereas ShortcutsSetting uses 1.
            EXPECT_EQ(rows[i][4].toInt(), 0);
            EXPECT_EQ(rows[i][5].toString(), u(c.rows[i].desc));
        }
    }
    // Pins the expected arrays themselves. Dropping a row both here and from the defaults would
    // still satisfy the loop above, but not these two counts.
    EXPECT_EQ(std::size(kCommonSettingRows), 15u);
    EXPECT_EQ(std::size(kReportSettingRows), 30u);
}

TEST_F(StoreTest, ShortcutsSettingHoldsTheDefaultHotkeys)
{
    RawDatabase raw(databaseFile());
    const auto rows = raw.rows(QStringLiteral(
        "SELECT setting_id, setting_name, setting_value, setting_value_type, "
        "setting_module_index, setting_value_desc FROM ShortcutsSetting ORDER BY setting_id"));
    // The first check makes indexing kShortcutRows by result row valid; the second fixes the
    // number, so the array and the defaults cannot shrink together unnoticed.
    ASSERT_EQ(rows.size(), int(std::size(kShortcutRows)));
    ASSERT_EQ(rows.size(), 34);
    for (int i = 0; i < rows.size(); ++i) {
        const ShortcutRow &e = kShortcutRows[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(rows[i][0].toInt(), e.id);
        EXPECT_EQ(rows[i][1].toString(), u(e.name));
        EXPECT_EQ(rows[i][2].toString(), u(e.key));
        EXPECT_EQ(rows[i][3].toInt(), 1);
        EXPECT_EQ(rows[i][4].toInt(), e.module);
        EXPECT_EQ(rows[i][5].toString(), u(e.desc));
    }
}

TEST_F(StoreTest, MenuAndEditBarHoldTheirDefaultRows)
{
    RawDatabase raw(databaseFile());
    const auto menus = raw.rows(QStringLiteral(
        "SELECT menu_id, menu_name, menu_status, menu_desc FROM CtrlMenu ORDER BY menu_id"));
    // kMenuRows has seven elements too, so this check also keeps the index into it within bounds.
    ASSERT_EQ(menus.size(), 7);
    for (int i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i][0].toInt(), kMenuRows[i].id);
        EXPECT_EQ(menus[i][1].toString(), u(kMenuRows[i].name));
        EXPECT_EQ(menus[i][2].toInt(), 1);
        EXPECT_EQ(menus[i][3].toString(), u(kMenuRows[i].desc));
    }

    // Insertion order is page by page, each page in position order.
    const auto bars = raw.rows(QStringLiteral(
        "SELECT editbar_id, editbar_name, menu_id, editbar_position, editbar_status_id, "
        "editbar_desc FROM CtrlEditBar ORDER BY rowid"));
    // Both sides are fixed at 61 before the loop, because bars[i] and kEditBarRows[i] are read
    // with the same index.
    ASSERT_EQ(bars.size(), 61);
    ASSERT_EQ(int(std::size(kEditBarRows)), 61);
    // No menu has id 0, so the first row counts as a change of page and starts at position 0.
    int previousMenu = 0;
    int position = 0;
    for (int i = 0; i < bars.size(); ++i) {
        const EditBarRow &e = kEditBarRows[i];
        SCOPED_TRACE(e.name);
        // Counts up within a page and falls back to 0 when the page changes. It must run before
        // previousMenu is updated, otherwise each row would look like a continuation of its own
        // page.
        position = e.menuId == previousMenu ? position + 1 : 0;
        previousMenu = e.menuId;
        // Ids are the page times 1000 plus a position counted from one. The first button of page 1
        // gets 1001, and the third of page 2, at position 2, gets 2 * 1000 + 2 + 1 = 2003.
        EXPECT_EQ(bars[i][0].toInt(), e.menuId * 1000 + position + 1);
        EXPECT_EQ(bars[i][1].toString(), u(e.name));
        EXPECT_EQ(bars[i][2].toInt(), e.menuId);
        EXPECT_EQ(bars[i][3].toInt(), position);
        EXPECT_EQ(bars[i][4].toInt(), 1);
        EXPECT_EQ(bars[i][5].toString(), u(e.desc));
    }

    // Id ranges per page.
    const auto ranges = raw.rows(QStringLiteral(
        "SELECT menu_id, MIN(editbar_id), MAX(editbar_id), COUNT(*) FROM CtrlEditBar GROUP BY "
        "menu_id ORDER BY menu_id"));
    // Columns are page, lowest id, highest id and number of buttons. Page 2 runs from 2001 to 2015
    // with 15 buttons, so it has no gap. The five counts add up to 61: 12 + 15 + 12 + 16 + 6.
    const int expected[][4] = {{1, 1001, 1012, 12}, {2, 2001, 2015, 15}, {3, 3001, 3012, 12},
                               {4, 4001, 4016, 16}, {5, 5001, 5006, 6}};
    ASSERT_EQ(ranges.size(), 5);
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(ranges[i][k].toInt(), expected[i][k]) << "page " << i + 1;
}

TEST_F(StoreTest, OtherTablesStartAsTheyShould)
{
    RawDatabase raw(databaseFile());
    const auto update = raw.rows(QStringLiteral("SELECT settingName, settingValue FROM UpdateSetting"));
    // UpdateSetting is the one table here that starts with a row: automatic checking exists as an
    // option and is switched off.
    ASSERT_EQ(update.size(), 1);
    EXPECT_EQ(update[0][0].toString(), QStringLiteral("AutoCheck"));
    EXPECT_EQ(update[0][1].toInt(), 0);

    // These tables hold data that comes up in use, so a new file must have them present but empty.
    for (const char *table : {"ReportRecentRecord", "FolderPath", "UserInfo", "Task",
                              "StandingWithSVSeries", "TaskWithSVSeries"}) {
        const auto count = raw.rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(u(table)));
        ASSERT_EQ(count.size(), 1);
        // The table name is added to the message because this loop sets no trace of its own.
        EXPECT_EQ(count[0][0].toInt(), 0) << table;
    }
}
