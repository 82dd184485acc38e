<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>CLOUD_FOLDER_NAME</source>
        <translation>Folder name:</translation>
    </message>
    <message>
        <source>CLOUD_MY_FILE</source>
        <translation>My cloud files</translation>
    </message>
    <message>
        <source>CLOUD_PLEASE_ENTER</source>
        <translation>Please enter...</translation>
    </message>
    <message>
        <source>CLOUD_SURPLUS</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>CLOUD_TASK_STANDING_MANAGER</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>CLOUD_TOTAL</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>CLOUD_DOWNLOAD_FOLDER_FAILED</source>
        <translation>The download folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>CLOUD_FILE_DOWNLOAD_COMPLETE</source>
        <translation>Download completed</translation>
    </message>
    <message>
        <source>CLOUD_FILE_HANDLE</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MANAGER</source>
        <translation>Cloud file management</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TITLE</source>
        <translation>Move the file to</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TO</source>
        <translation>Move to</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EMPTY</source>
        <translation>Cannot be null</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EXISTS</source>
        <translation>The name already exists</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SELECT_FOLDER</source>
        <translation>Please select a folder:</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SIZE</source>
        <translation>Cumulative size</translation>
    </message>
    <message>
        <source>CLOUD_FILE_TYPE</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>CLOUD_FILE_UPDATE_TIME</source>
        <translation>Update time</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_FILE</source>
        <translation>Import cloud files</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_LAST_DEVICE</source>
        <translation>Last used device</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_TIME</source>
        <translation>Select time</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_DEVICE</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME</source>
        <translation>Login time</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_MAC</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>DOWNLOAD_EXCEL_TEMPLATE</source>
        <translation>Download Excel templates</translation>
    </message>
    <message>
        <source>DOWNLOAD_STANDING_SUCCESS</source>
        <translation>Ledger downloaded successfully</translation>
    </message>
    <message>
        <source>DOWNLOAD_TASK_SUCCESS</source>
        <translation>Task downloaded successfully</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_ERROR</source>
        <translation>Failed to download the template</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_SUCCESS</source>
        <translation>Template downloaded successfully</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_IMAGE</source>
        <translation>Image attributes</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_VIDEO</source>
        <translation>Video attributes</translation>
    </message>
    <message>
        <source>FILE_RENAME</source>
        <translation>Rename file</translation>
    </message>
    <message>
        <source>FILE_RENAME_TIPS</source>
        <translation>The file name cannot be empty or contain special characters!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_BATCH_ANALYSE</source>
        <translation>Batch analysis</translation>
    </message>
    <message>
        <source>FILE_MANAGER_CLOUD_INPUT</source>
        <translation>Import from cloud</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FAIL</source>
        <translation>These files could not be deleted:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FOLDER</source>
        <translation>Delete album</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_TIPS</source>
        <translation>Are you sure you want to delete the selected files?</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_FINISHED</source>
        <translation>The download has been completed. there are %1 files in total, %2 successfully downloaded!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_WRITE_FAIL</source>
        <translation>A download could not be written in %1 and was not kept. Check that the disk has room and the folder can be written.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FILE_RENAME</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FIRST_SETUP_TIPS</source>
        <translation>Please add a folder of infrared pictures first</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_INPUT</source>
        <translation>Import folder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_MANAGER</source>
        <translation>Album management</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FTP_LIST_FAIL</source>
        <translation>The device's file list could not be read: %1</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL</source>
        <translation>%1 files in total, %2 selected</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_FOLDER</source>
        <translation>New album</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_SUB_FOLDER</source>
        <translation>New Subfolder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NOTE_SAVE_FAIL</source>
        <translation>The text note could not be saved:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_OPEN_FOLDER</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_QUICK_REPORT</source>
        <translation>Quick report</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_COMPANION_FAIL</source>
        <translation>The visible-light picture could not be renamed with its infrared picture; these names now differ:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FAIL</source>
        <translation>These files could not be renamed:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FOLDER</source>
        <translation>Rename album</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT_TIPS</source>
        <translation>Please select a file first</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_LIST</source>
        <translation>Display as a list</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_THUMB</source>
        <translation>Show thumbnail</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SMART_ANALYSE</source>
        <translation>Intelligent analysis</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_COLLECT</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_CTIME</source>
        <translation>Modified time</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_DEVICE</source>
        <translation>Device model</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_NAME</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_PTIME</source>
        <translation>Shooting time</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_SIZE</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SPACE_INPUT</source>
        <translation>Wireless import</translation>
    </message>
    <message>
        <source>FILE_MANAGER_VOICE_NOTE_WRITE_FAIL</source>
        <translation>The voice note could not be written in %1 and is not played. Check that the disk has room and the folder can be written.</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_AREA_DIMMING</source>
        <translation>Area dimming</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_ALL</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_SELECT</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_DLINE</source>
        <translation>Temperature difference line</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_ELLIPSE</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POINT</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POLYGON</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_RECT</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_SLINE</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_DIAGONAL</source>
        <translation>Flip diagonally</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_HORIZONTAL</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_VERTICALLY</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_COLLECT</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_SELECT</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_RESET_SIZE</source>
        <translation>Restore size</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_STROKE_TOOL</source>
        <translation>Automatic contour</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE</source>
        <translation>Three-phase</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_A</source>
        <translation>Phase A</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_B</source>
        <translation>Phase B</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_C</source>
        <translation>Phase C</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_LEFT</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_RIGHT</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>HELP_PAGE_BACKGROUND_DOWNLOAD</source>
        <translation>Background Download</translation>
    </message>
    <message>
        <source>HELP_PAGE_CHECK_TIP</source>
        <translation>Please wait, checking for updates</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOADING_UPDATE</source>
        <translation>Downloading updates</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_DATA</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_WRITE_FAIL</source>
        <translation>The update could not be written in %1. Check that the disk has room and the folder can be written.</translation>
    </message>
    <message>
        <source>HELP_PAGE_ITREATION_INSTRUCTION</source>
        <translation>Iteration description</translation>
    </message>
    <message>
        <source>HELP_PAGE_LATEST_VERSION</source>
        <translation>Currently the latest version</translation>
    </message>
    <message>
        <source>HELP_PAGE_LOCAL_SYSTEM_VERSION</source>
        <translation>Native system</translation>
    </message>
    <message>
        <source>HELP_PAGE_MONITOR_RESOLUTION</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>HELP_PAGE_NEW_VERSION</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOW_VERSION</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>HELP_PAGE_OPEN_LINK</source>
        <translation>Open link</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_ADDRESS</source>
        <translation>Software address</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_LANGUAGE</source>
        <translation>Software language</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_VERSION</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_CHECK</source>
        <translation>Check for updates on startup</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_NOW</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>HELP_PAGE_SYSTEM_LANGUAGE</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CHECK</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CLOSE</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_DOWNLOAD</source>
        <translation>Download and install</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_IGNORE</source>
        <translation>Ignored</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_OPERATE</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_TITLE</source>
        <translation>Version update</translation>
    </message>
    <message>
        <source>HELP_PAGE_USER_MANUAL</source>
        <translation>Instructions for use</translation>
    </message>
    <message>
        <source>HELP_PAGE_VERSION_UPDATE</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_FILE</source>
        <translation>The picture file cannot be found!</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_SAVE_FILE</source>
        <translation>The file to be saved cannot be found!</translation>
    </message>
    <message>
        <source>IMAGE_HISTOGRAM_OBJECT_INVALID</source>
        <translation>The histogram is not available for this analysis object!</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND</source>
        <translation>Temperature trend</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND_ANALYSIS</source>
        <translation>Temperature trend analysis</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_CUSTOM_MODE</source>
        <translation>General</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR1</source>
        <translation>Too many imported pictures, please import again!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR2</source>
        <translation>Too many pictures in the folder, unable to import!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_IMAGE_TREND</source>
        <translation>Generate trend graph</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_PANORAMA</source>
        <translation>Create panorama</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT</source>
        <translation>Picture splicing</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS</source>
        <translation>Suggestion: degree of overlap between adjacent image areas ≥30%, and preferably panoramic effect.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_MODE</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_PRECISE_MODE</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_REBUILD_IMAGE</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_RECENT_FILE_INPUT</source>
        <translation>Recently imported files</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SUPER_REBUILD</source>
        <translation>Super-resolution rebuild</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR</source>
        <translation>Please load a valid image first</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR</source>
        <translation>Picture failed to open</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR</source>
        <translation>Please reconstruct the effective image first</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SAVE_WRITE_FAIL</source>
        <translation>The picture could not be written in %1. Check that the disk has room and the folder can be written.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1</source>
        <translation>Image type is inconsistent</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2</source>
        <translation>Image resolution is inconsistent</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3</source>
        <translation>Failed to obtain temp. information</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4</source>
        <translation>Failed to obtain y16 information</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5</source>
        <translation>Stitching failed! please select a valid stitching image</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL</source>
        <translation>Splicing failed</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR</source>
        <translation>Please make effective picture stitching first</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR</source>
        <translation>Please check the curve type first</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_FAIL</source>
        <translation>The temperature trend could not be exported!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1</source>
        <translation>Please select a photo first</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2</source>
        <translation>Please select at least two photos</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4</source>
        <translation>The same date can't generate trend by time. it has been switched to the default trend chart. please confirm!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_WRITE_FAIL</source>
        <translation>The temperature trend could not be written in %1. Check that the disk has room and the folder can be written.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_ANALYSE</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_DATE_SORE</source>
        <translation>Time order</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AMBER_TYPE</source>
        <translation>Amber</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_BATCH</source>
        <translation>Batch analysis settings</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_OBJECT</source>
        <translation>Analysis object setting</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ARCTIC_TYPE</source>
        <translation>North pole</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES</source>
        <translation>Voice notes</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BATCH_FIRST_PICTURES</source>
        <translation>Batch analysis shows %1 pictures at a time: the first %1 of the %2 selected are open, the others are not.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLACK_HOT</source>
        <translation>Black hot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLUE_HOT</source>
        <translation>Blue hot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BODY_DRT</source>
        <translation>Bodydrt</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CANCEL_COLLECT</source>
        <translation>Removed from favourites</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLLECT_SUCCESS</source>
        <translation>Added to favourites</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_NEW_PALETTE</source>
        <translation>Custom ribbon</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE</source>
        <translation>Custom 5</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR</source>
        <translation>Custom 4</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ONE</source>
        <translation>Custom 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_SAVE_FAIL</source>
        <translation>The palettes could not be saved in %1 (is the disk full?). They stay in this window: confirm again or cancel.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_THREE</source>
        <translation>Custom 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE</source>
        <translation>Custom ribbon(5 at most)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TWO</source>
        <translation>Custom 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_DIAGRAM</source>
        <translation>Temp. curve</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_HISTOGRAM</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DEFINE_TYPE</source>
        <translation>Custom ribbon</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DIAGRAM_ERROR</source>
        <translation>Please select a line analysis object first!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DATA</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_REPORT</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FROM_IMAGE</source>
        <translation>From the picture</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FULL_TEMP_MATRIX</source>
        <translation>Full temperature matrix</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_GREEN_HOT</source>
        <translation>Green hot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HIGH_LIGHT</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HISTOGRAM_ERROR</source>
        <translation>Please select an area analysis object first!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HOT_IRON</source>
        <translation>Hot iron</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ICE_FIRE</source>
        <translation>Ice fire</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_FUSION</source>
        <translation>Picture fusion</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_INPUT</source>
        <translation>Import jpg</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVE</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVEAS</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IN_LIST</source>
        <translation>In the list</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IRON_RED</source>
        <translation>Iron red</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_ABOVE</source>
        <translation>Above the high threshold</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BELOW</source>
        <translation>Below the low threshold</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BETWEEN</source>
        <translation>Between the thresholds</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_DUAL</source>
        <translation>Above and below the thresholds</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_NONE</source>
        <translation>No isotherm</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ITEM_ALTITUDE</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_LAVA_TYPE</source>
        <translation>Fulgurite</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_CARE</source>
        <translation>Medical</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ONE</source>
        <translation>Medical1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_TWO</source>
        <translation>Medical2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ZERO</source>
        <translation>Medical0</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_AVERAGE</source>
        <translation>Name + AvgT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_HIGH</source>
        <translation>Name + MaxT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_LOW</source>
        <translation>Name + MinT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NO_OBJECT</source>
        <translation>Please add an analysis object first!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OBJECT_DATA</source>
        <translation>Analysis object data</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_FAIL</source>
        <translation>Failed to open the picture!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POINT_DESCRIPTION</source>
        <translation>Image registration description:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES</source>
        <translation>Location notes</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_CONTRAST</source>
        <translation>High contrast rainbow</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_ONE</source>
        <translation>Rainbow 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_THREE</source>
        <translation>Rainbow3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TWO</source>
        <translation>Rainbow 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TYPE</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RECT_TEMP_MATRIX</source>
        <translation>Area temperature matrix</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RED_HOT</source>
        <translation>Red hot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RESET</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_REVERSE_ICE_FIRE</source>
        <translation>Reverseicefire</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVING</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SCALE_HIDE</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SELECT_PALETTE</source>
        <translation>Select ribbon</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SEPIA_TYPE</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_AVERAGE</source>
        <translation>AvgT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_HIGH</source>
        <translation>MaxT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_LOW</source>
        <translation>MinT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_STEPS_TYPE</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEMPER_LINE</source>
        <translation>Temperature line</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEXT_NOTES</source>
        <translation>Text notes</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_THREED_MODE</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TIEM_POSITION</source>
        <translation>Time and position</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_ONE</source>
        <translation>Tint1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_THREE</source>
        <translation>Tint3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TWO</source>
        <translation>Tint2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TYPE</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_VOICE_NOTE_WRITE_FAIL</source>
        <translation>The voice note could not be written in %1 and is not played. Check that the disk has room and the folder can be written.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WHITE_HOT</source>
        <translation>White hot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WINTER_TYPE</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_APP_NEXT_PROCESS</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_IMAGE_TIP</source>
        <translation>This image cannot be fused!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_WIZARD</source>
        <translation>Picture fusion wizard</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_TIP</source>
        <translation>1. Click a point on the infrared picture. 2. Click the same point on the visible picture. 3. Repeat for all three points.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE</source>
        <translation>Point 1</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_THREE</source>
        <translation>Point 3</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TIP</source>
        <translation>Please select the correct location point!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TWO</source>
        <translation>Point 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_FAIL</source>
        <translation>Some files could not be written. Check the export folder.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVE_FAIL</source>
        <translation>The picture could not be saved. Your changes are kept.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_SAVE_FAIL_TIP</source>
        <translation>The fused picture could not be saved!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_WARDNING_TIP</source>
        <translation>Pictures cannot be covered!</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_LENS</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_MARK</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_TITLE</source>
        <translation>Picture parameters</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_SN</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_TYPE</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_EMISS_TYPE</source>
        <translation>Emissivity type</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_FILE_SIZE</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_HIGH_TEMP_LENS</source>
        <translation>High temp lens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_IR_RESOLUTION</source>
        <translation>IR resolution</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_AREA</source>
        <translation>Measuring area</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_RANGE</source>
        <translation>Measuring range</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MICRO_LENS</source>
        <translation>Micro lens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MODIFY_TIME</source>
        <translation>Modified date</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_SHOOT_TIME</source>
        <translation>Shooting time</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_STANDARD_LENS</source>
        <translation>Standard lens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_TELELENS</source>
        <translation>Telelens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_VL_RESOLUTION</source>
        <translation>Visible resolution</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_WIDE_ANGLE_LENS</source>
        <translation>Wide angle lens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_X2_TELELENS</source>
        <translation>X2 telelens</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_ATMOS_TRANSMISSIVITY</source>
        <translation>Atmospheric temperature</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_EMISSIVITY</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_TITLE</source>
        <translation>Measurement parameters</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_FULL_DISTANCE</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_LIGHT_TRANSMISSIVITY</source>
        <translation>Optical transmissivity</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_REFLECT_TEMPER</source>
        <translation>Reflected temperature</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_RELATIVE_HUMIDITY</source>
        <translation>Relative humidity</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_LEFT</source>
        <translation>Insert column on the left</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_RIGHT</source>
        <translation>Insert column on the right</translation>
    </message>
    <message>
        <source>INSERT_ROW_DOWN</source>
        <translation>Insert row below</translation>
    </message>
    <message>
        <source>INSERT_ROW_UP</source>
        <translation>Insert row above</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_DATA_ANALYSIS</source>
        <translation>Data analysis</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL</source>
        <translation>Defect level</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR</source>
        <translation>Malfunction</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH</source>
        <translation>Emergency flaw</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW</source>
        <translation>General flaw</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID</source>
        <translation>Serious flaw</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NOTHING</source>
        <translation>No action needed</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1</source>
        <translation>Check the internal connections of the equipment and arrange a power-off test</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2</source>
        <translation>Check the insulation of the equipment and arrange a power-off test</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3</source>
        <translation>Check the equipment body for overheating and arrange a power-off test</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4</source>
        <translation>Check for dielectric loss and moisture and arrange a power-off test</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5</source>
        <translation>Check for abnormal dielectric loss and arrange a power-off test as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6</source>
        <translation>Check the composite insulator for ageing and replace it if necessary</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1</source>
        <translation>Reduce the load immediately or stop operation for maintenance</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2</source>
        <translation>Stop operation immediately and repair the contacts</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3</source>
        <translation>Stop operation immediately and replace the fuse</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_4</source>
        <translation>Stop operation immediately and check the winding</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5</source>
        <translation>Stop operation immediately and check the magnetic shielding</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1</source>
        <translation>Strengthen monitoring and arrange maintenance when convenient</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2</source>
        <translation>Strengthen monitoring of the contacts and arrange maintenance when convenient</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3</source>
        <translation>Strengthen monitoring of the fuse and arrange maintenance when convenient</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_4</source>
        <translation>Strengthen monitoring of the winding temperature</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5</source>
        <translation>Strengthen monitoring and check the magnetic leakage when convenient</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6</source>
        <translation>Measure the insulator again and replace it if the value is confirmed</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1</source>
        <translation>Arrange maintenance as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2</source>
        <translation>Repair the contacts as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3</source>
        <translation>Replace the fuse as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_4</source>
        <translation>Check the winding as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5</source>
        <translation>Check the magnetic shielding as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE</source>
        <translation>Defect type</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_1</source>
        <translation>Poor contact</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_10</source>
        <translation>Composite insulator deterioration</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_11</source>
        <translation>Cable terminal heating</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_2</source>
        <translation>Internal connection fault</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_3</source>
        <translation>Dielectric loss heating</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_4</source>
        <translation>Poor fuse contact</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_5</source>
        <translation>Eddy current heating</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_6</source>
        <translation>Magnetic leakage heating</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_7</source>
        <translation>Insulation overheating</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_8</source>
        <translation>Low-value insulator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_9</source>
        <translation>Zero-value insulator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1</source>
        <translation>Connection of electrical equipment and metal parts</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10</source>
        <translation>Dry-type reactor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10_1</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11_1</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_1</source>
        <translation>Stator winding</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_2</source>
        <translation>Bearing</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13</source>
        <translation>Current transformer</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_1</source>
        <translation>Internal connection</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_2</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14</source>
        <translation>Voltage transformer</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14_1</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_15</source>
        <translation>Coupling capacitor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_16</source>
        <translation>High-voltage bushing</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_17</source>
        <translation>Zinc oxide arrester</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18</source>
        <translation>Insulator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_1</source>
        <translation>Porcelain insulator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_2</source>
        <translation>Composite insulator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_19</source>
        <translation>Cable terminal</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1_1</source>
        <translation>Joints and clamps</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2</source>
        <translation>Connection of metal parts</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_1</source>
        <translation>Joints and clamps</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_2</source>
        <translation>Tension clamp</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_3</source>
        <translation>Splicing sleeve</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_4</source>
        <translation>Repair sleeve</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_5</source>
        <translation>Parallel groove clamp</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_6</source>
        <translation>Jumper clamp</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_7</source>
        <translation>T-clamp and equipment clamp</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3</source>
        <translation>Isolating switch</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_1</source>
        <translation>Rotating head</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_2</source>
        <translation>Blade contact</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4</source>
        <translation>Metal conductor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4_1</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_5</source>
        <translation>Busbar</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6</source>
        <translation>Circuit breaker</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_1</source>
        <translation>Moving and static contacts</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_2</source>
        <translation>Intermediate contact</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7</source>
        <translation>Tap changer</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_1</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_2</source>
        <translation>Internal connection</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_3</source>
        <translation>Insulation</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8</source>
        <translation>Bushing</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8_1</source>
        <translation>Column head</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9</source>
        <translation>Capacitor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9_1</source>
        <translation>Fuse</translation>
    </message>
    <message>
        <source>LEDGER_ADD_TASK</source>
        <translation>Add task</translation>
    </message>
    <message>
        <source>LEDGER_ANALYSIS_OBJECTS_TWO_LEAST</source>
        <translation>Analysis objects (at least two)</translation>
    </message>
    <message>
        <source>LEDGER_AUTOTRACE</source>
        <translation>Automatic contour</translation>
    </message>
    <message>
        <source>LEDGER_MODIFY_TASK</source>
        <translation>Modify task</translation>
    </message>
    <message>
        <source>LEDGER_NEW_TASK</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_LOCATION</source>
        <translation>Please enter the task location...</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_NAME</source>
        <translation>Please enter the task name</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_ALBUM</source>
        <translation>Please select an album</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_TASK_TIPS</source>
        <translation>Please select a task before uploading!</translation>
    </message>
    <message>
        <source>LEDGER_SAVE_AND_CONTINUE</source>
        <translation>Save and continue</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_ALBUM</source>
        <translation>Album selected</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_DATE</source>
        <translation>Select date</translation>
    </message>
    <message>
        <source>LEDGER_SYNC_UPLOAD_TASK</source>
        <translation>Task synchronization upload</translation>
    </message>
    <message>
        <source>LEDGER_TEMPLATE_WRITE_FAIL</source>
        <translation>The template could not be written in %1. Check that the disk has room and the folder can be written.</translation>
    </message>
    <message>
        <source>LEDGER_TITLE</source>
        <translation>Task synchronization</translation>
    </message>
    <message>
        <source>LEDGER_WAIT_SYNC_TASK</source>
        <translation>Task to be synchronized</translation>
    </message>
    <message>
        <source>LEDGER_TASK_ALBUM_LIST</source>
        <translation>Task album list</translation>
    </message>
    <message>
        <source>LEDGER_TASK_LOCATION</source>
        <translation>Task location</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME</source>
        <translation>Task name</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME_REPEAT_TIPS</source>
        <translation>Duplicate task name, please modify the task name!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_TIME</source>
        <translation>Task time</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_FAIL_TIPS</source>
        <translation>Upload failed, please try again!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_SUCCESS_TIPS</source>
        <translation>Uploading succeeded!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR</source>
        <translation>Username or password is incorrect!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTO_LOGIN</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT</source>
        <translation>Enter your mobile no.or email</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_PASSWORD</source>
        <translation>Please enter password</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_LOGIN</source>
        <translation>Please login</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_REMEMBER_PASSWORD</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_TIME_OUT</source>
        <translation>The server cannot be connected!</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_AVG_TEMPER</source>
        <translation>Average temp.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_BAR_TITLE</source>
        <translation>Temperature measurement</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_CENTER_TEMPER</source>
        <translation>Center temp.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MAX_TEMPER</source>
        <translation>Max temp.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MIN_TEMPER</source>
        <translation>Min temp.</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_CHANGE_ACCOUNT</source>
        <translation>Switch account</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGIN</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGOUT</source>
        <translation>Logging out</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_SETTING</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>MENU_WINDOW_FILE_MANAGER</source>
        <translation>File</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ALGORITHM</source>
        <translation>Picture optimization</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ANALYSE</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>MENU_WINDOW_REPORT_EDIT</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>MENU_WINDOW_TASK_STANDING</source>
        <translation>Task Account</translation>
    </message>
    <message>
        <source>MENU_WINDOW_VIDEO_ANALYSE</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>MOTOR_A_INSULATION_ALLOWABLE_105_TEMPERATURE</source>
        <translation>Class A insulation, allowable 105℃</translation>
    </message>
    <message>
        <source>MOTOR_B_INSULATION_ALLOWABLE_130_TEMPERATURE</source>
        <translation>Class B insulation, allowable 130℃</translation>
    </message>
    <message>
        <source>MOTOR_E_INSULATION_ALLOWABLE_120_TEMPERATURE</source>
        <translation>Class E insulation, allowable 120℃</translation>
    </message>
    <message>
        <source>MOTOR_F_INSULATION_ALLOWABLE_155_TEMPERATURE</source>
        <translation>Class F insulation, allowable 155℃</translation>
    </message>
    <message>
        <source>MOTOR_H_INSULATION_ALLOWABLE_180_TEMPERATURE</source>
        <translation>Class H insulation, allowable 180℃</translation>
    </message>
    <message>
        <source>NODE_ADD_AFTER</source>
        <translation>Add node after</translation>
    </message>
    <message>
        <source>NODE_ADD_CHILD</source>
        <translation>Add child node</translation>
    </message>
    <message>
        <source>NODE_MOVE_DOWN</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>NODE_MOVE_UP</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ADHESIVE_TAPE</source>
        <translation>Rubber belt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ALUMINUM</source>
        <translation>Aluminum plate</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ASPHALT</source>
        <translation>Asphalt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_ALUMINUM</source>
        <translation>Black aluminium</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_PAPER</source>
        <translation>Black paper</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BRICK</source>
        <translation>Brick</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CAST_IRON</source>
        <translation>Cast iron</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CONCRETE</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER</source>
        <translation>Copper plate</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER_OXIDE</source>
        <translation>Copper oxide</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_GYPSUM</source>
        <translation>Plaster</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PAINT</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PLASTIC</source>
        <translation>PVC</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_POLY_CARBONATE</source>
        <translation>Polycarbonate</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUBBER</source>
        <translation>Rubber</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUST</source>
        <translation>Rust</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SKIN</source>
        <translation>Human skin</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SOIL</source>
        <translation>Soil</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_STAINLESS_STEEL</source>
        <translation>Stainless steel</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WATER</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WOOD</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>PAGE_ARTICLE</source>
        <translation>entries</translation>
    </message>
    <message>
        <source>PAGE_GO_TO</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>PAGE_PAGE</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>PAGE_TOTAL</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>PUBLIC_ALL</source>
        <translation>All</translation>
    </message>
    <message>
        <source>PUBLIC_CLEAN</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_BLACK</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_BLUE</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_CYAN</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_GREEN</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_MAGENTA</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_ORANGE</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_RED</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_SPRING_GREEN</source>
        <translation>Spring green</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_VIOLET</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_WHITE</source>
        <translation>White</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_YELLOW</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>PUBLIC_COPY</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>PUBLIC_END_DATE</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>PUBLIC_GPS_UNIT_DEGREE</source>
        <translation>°</translation>
    </message>
    <message>
        <source>PUBLIC_GPS_UNIT_MINUTE</source>
        <translation>'</translation>
    </message>
    <message>
        <source>PUBLIC_GPS_UNIT_SECOND</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>PUBLIC_IMPORT_EXCEL</source>
        <translation>Import Excel</translation>
    </message>
    <message>
        <source>PUBLIC_NEW_NAME</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>PUBLIC_NO_DATA</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>PUBLIC_REAL_TIME</source>
        <translation>Actual time</translation>
    </message>
    <message>
        <source>PUBLIC_RENAME</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>PUBLIC_SAVE_SUCCESS</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>PUBLIC_SEARCH</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>PUBLIC_STANDING</source>
        <translation>Ledger</translation>
    </message>
    <message>
        <source>PUBLIC_START_DATE</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>PUBLIC_STATE</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>PUBLIC_STATE_SYNCHRONIZED</source>
        <translation>Synchronized</translation>
    </message>
    <message>
        <source>PUBLIC_SYSTEM_TIME</source>
        <translation>System time</translation>
    </message>
    <message>
        <source>PUBLIC_TASK</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>PUBLIC_TEMP_UNIT_CELSIUS</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>PUBLIC_TEMP_UNIT_FAHRENHEIT</source>
        <translation>℉</translation>
    </message>
    <message>
        <source>PUBLIC_TEMP_UNIT_KELVIN</source>
        <translation>K</translation>
    </message>
    <message>
        <source>PUBLIC_TOTAL_TIME</source>
        <translation>Cumulative time</translation>
    </message>
    <message>
        <source>PUBLIC_UNKNOW</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_AUTO</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLEAR</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_COLLAPSE</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CONFIRM</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_EXPAND</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_HIDE</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_LAST_PROCESS</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MANUAL</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MAXIMIZE</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MINIMIZE</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_OPEN</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_QUIT</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_RECOVER</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_REFRESH</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVE</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVEAS</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SELECT</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SHOW</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_TIPS</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_UNSAVE</source>
        <translation>Don't save</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_AUTO_CUT</source>
        <translation>Auto crop</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_COPYRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DELTA</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DOWNLOAD</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_GENERATE_TIME</source>
        <translation>Build time</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_TIPS</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_WARN</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MOUSE</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_OPEN_FILE_FAILED</source>
        <translation>No program was found to open it. Location: %1</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_POINT</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT_POINT_MOUSE</source>
        <translation>Rectangle + point + mouse</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RE_SELECTED</source>
        <translation>Reselect</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SELECTED_ALL</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SERIAL_NUMBER</source>
        <translation>S/n</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_MORVE</source>
        <translation>MORVE Fervista</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_SARDEL</source>
        <translation>Sardel RX report</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_PUBLIC</source>
        <translation>Fervista</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_DORVAN</source>
        <translation>DORVAN THERMAL</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_TAVR</source>
        <translation>Tavrel HeatReview 3</translation>
    </message>
    <message>
        <source>REPORT_CREATE_REPORT_WARNING</source>
        <translation>Please select at least one picture to create a report!</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP</source>
        <translation>The current report has only one page and cannot be deleted</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP2</source>
        <translation>Are you sure you want to delete the current page</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP3</source>
        <translation>The new page will replace the current cover page, whether to continue?</translation>
    </message>
    <message>
        <source>REPORT_ELEMENTTYPE_SURFACE_TEMPERATURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPORT_ELEMENT_TYPE_RELATIVE_TEMPERATURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPORT_IMPORT_HISTORY_WARNING</source>
        <translation>The history report cannot be opened!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING1</source>
        <translation>Only infrared pictures can be inserted here!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING2</source>
        <translation>Image import failed!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING3</source>
        <translation>The infrared image has been removed from the original path and cannot be analyzed again!</translation>
    </message>
    <message>
        <source>REPORT_LOCAL_IMAGE</source>
        <translation>Local picture</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_SMART_ANALYZE</source>
        <translation>Intelligent analysis result</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_TEXT_ELEMENT</source>
        <translation>Please enter text</translation>
    </message>
    <message>
        <source>REPORT_RECENT_SAVE_REPORT</source>
        <translation>Recently saved reports</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_NORMAL_DIFF</source>
        <translation>Difference between abnormal and normal</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_PHASE</source>
        <translation>Abnormal phase</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABS_TEMPERATURE</source>
        <translation>Absolute temperature</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_FOOTER</source>
        <translation>Add footer</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_HEADER</source>
        <translation>Add header</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_NUMBER</source>
        <translation>Add page number</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_CENTRE</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_RIGHT</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ANALYZE_OBJECT</source>
        <translation>Analysis object</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_A_PHASE</source>
        <translation>Phase A</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_BAD_SEVERITY</source>
        <translation>Defect severity</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_B_PHASE</source>
        <translation>Phase B</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CELL_SPAN</source>
        <translation>Merge cells</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CHART_PARAMS</source>
        <translation>Chart parameters</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_COMPARED_OBJECTS</source>
        <translation>Compared objects</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_C_PHASE</source>
        <translation>Phase C</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYED_CONTENTS</source>
        <translation>Displayed contents</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYE_DATE_TIME</source>
        <translation>Show date and time</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ENV_TEMPERATURE</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_HORIZEN_MARGIN</source>
        <translation>Horizontal margin</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_PARAMS</source>
        <translation>Picture parameters</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE</source>
        <translation>Picture type</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_IR</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL</source>
        <translation>Ordinary picture</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_VL</source>
        <translation>Visible light</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_INSERT_LOGO</source>
        <translation>Insert logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IS_BAD</source>
        <translation>Defective</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DEFAULT</source>
        <translation>Default logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DUMMY</source>
        <translation>Custom logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_POSITION</source>
        <translation>Logo position</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_NAME</source>
        <translation>Measurement name</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_OBJECT</source>
        <translation>Measured object</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_TEMPERATURE</source>
        <translation>Measured temperature</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_NORMAL_PHASE</source>
        <translation>Normal phase</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_MARGIN</source>
        <translation>Page margins</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_PARAMS</source>
        <translation>Page parameters</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATED_IMAGE</source>
        <translation>Related picture</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATIVE_DIFF</source>
        <translation>Relative temperature difference</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SELECT_LOGO_PATH</source>
        <translation>Select logo file</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SETTINGS</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES</source>
        <translation>Cell attributes</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_COLUMNS</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_PARAMS</source>
        <translation>Table parameters</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_ROWS</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE</source>
        <translation>Table type</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE</source>
        <translation>Comparison table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPREHENSIVE</source>
        <translation>Comprehensive inspection table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECTION_TARGET</source>
        <translation>Inspection target table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECT_THERMAL</source>
        <translation>Thermal inspection table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL</source>
        <translation>Ordinary table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT</source>
        <translation>Analysis object table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT_RISE</source>
        <translation>Temperature rise table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_PARAM</source>
        <translation>Parameter table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_RELATIVE</source>
        <translation>Relative temperature difference table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_SURFACE</source>
        <translation>Surface temperature table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMPERATURE_DIFF</source>
        <translation>Temperature difference</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMP_TYPE</source>
        <translation>Temperature type</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_NORMAL</source>
        <translation>Ordinary text</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_PARAMS</source>
        <translation>Text parameters</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_REMARK</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_TYPE</source>
        <translation>Text type</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_THERMAL_NUMBER</source>
        <translation>Thermal picture number</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_VERTICAL_MARGIN</source>
        <translation>Vertical margin</translation>
    </message>
    <message>
        <source>REPORT_EDIT_ADD_TEMPLATE</source>
        <translation>Add template</translation>
    </message>
    <message>
        <source>REPORT_EDIT_DELETE_SELECT</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>REPORT_EDIT_FILE_INPUT</source>
        <translation>Import files</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_ARROW</source>
        <translation>Insert arrow</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_IMAGE</source>
        <translation>Insert picture</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TABLE</source>
        <translation>Insert table</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TEXT</source>
        <translation>Insert text</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NEW_REPORT</source>
        <translation>New report</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NO_DEFAULT_TEMPLATE</source>
        <translation>No content page template was found, so no report can be created.</translation>
    </message>
    <message>
        <source>REPORT_EDIT_PRINT_REPORT</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVEAS_REPORT</source>
        <translation>Save report as</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVE_REPORT</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>REPORT_PAGE_DELETE</source>
        <translation>Delete page</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER_ADD</source>
        <translation>Click to add a footer</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER_ADD</source>
        <translation>Click to add a header</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_DEFAULT</source>
        <translation>New default page</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_LAST_TEMPLATE</source>
        <translation>New page from the last template</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_TEMPLATE</source>
        <translation>New page from a template</translation>
    </message>
    <message>
        <source>REPORT_PAGE_ZOOM_IN</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>REPORT_PAGE_ZOOM_OUT</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP</source>
        <translation>Do you want to save the modification of "%1"?</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP2</source>
        <translation>Report saving completed!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP3</source>
        <translation>Report saving failed!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP4</source>
        <translation>Failed to save the report! File path and file name cannot contain spaces!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP5</source>
        <translation>The file is in use by another program. Please close it and try again!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_WRITE_FAIL</source>
        <translation>The report could not be written in %1. Check that the disk has room and the folder can be written.</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_COMPARE</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_COMPREHENSIVE</source>
        <translation>Comprehensive inspection</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_THERMAL</source>
        <translation>Thermal inspection</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NORMAL</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NOTES</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_OBJECT</source>
        <translation>Analysis objects</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_PARAM</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_RELATIVE</source>
        <translation>Relative temperature difference</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_SURFACE</source>
        <translation>Surface temperature</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_CONTENT</source>
        <translation>Add content page</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_COVER</source>
        <translation>Add cover page</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_PAGE_QUANTITY</source>
        <translation>Number of pages to add</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_CONTENT_PAGE</source>
        <translation>Content page</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_PAGE</source>
        <translation>Cover page</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_TITLE</source>
        <translation>Infrared Inspection Report</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DEFAULT</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_PAGE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_QUESTION</source>
        <translation>Are you sure you want to delete this template?</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT</source>
        <translation>Export template</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT_WARNING</source>
        <translation>Failed to export the template!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT</source>
        <translation>Import template</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_EXISTS</source>
        <translation>This template has already been imported; nothing was added.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_WARNING</source>
        <translation>Failed to import the template!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_MANAGE</source>
        <translation>Template management</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SELECT</source>
        <translation>Select template</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SET_DEFAULT</source>
        <translation>Set as default</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING1</source>
        <translation>The current page contains infrared images, not cover page!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING2</source>
        <translation>The current page does not contain infrared images, can not do content page!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING3</source>
        <translation>Default template page cannot be deleted!</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_IMAGE</source>
        <translation>Content pictures</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_PAGE</source>
        <translation>Content page</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_COVER_PAGE</source>
        <translation>Cover page</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_FINISHED_TIPS</source>
        <translation>The report has been exported. Do you want to open it?</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE</source>
        <translation>Export more</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE_OVERWRITE</source>
        <translation>These reports already exist. Replace them?</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE_RESULT</source>
        <translation>%1 of %2 reports have been exported. These could not be written:</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_DEFAULT_POS</source>
        <translation>Default position of analysis objects</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_LINE_CUROUS</source>
        <translation>Cursor of line analysis objects</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW</source>
        <translation>Show analysis object coordinates</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CHOOSE_FILE</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_COLOR</source>
        <translation>Cursor colour</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_INFO</source>
        <translation>Cursor information</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE</source>
        <translation>Also delete local files when deleting a folder</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING</source>
        <translation>Distance unit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_FILE</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING</source>
        <translation>Export personal settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_COLOR</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_SIZE</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_GLOBAL_CUROUS</source>
        <translation>Global temperature scale</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM</source>
        <translation>Undo steps</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING</source>
        <translation>Import personal settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_LANGUAGE_SETTING</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ONEKEY_RECOVER</source>
        <translation>Restore with one click</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PIC_CUROUS</source>
        <translation>Picture temperature scale</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING</source>
        <translation>Temperature precision</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SETTING</source>
        <translation>Personal settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_PARAM</source>
        <translation>System parameters</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_UNIT</source>
        <translation>System units</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_CODE</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_INCH</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_METER</source>
        <translation>Metre</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ</source>
        <translation>Select multiple objects</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CUSTOM_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_DEACTIVE</source>
        <translation>Disable shortcut (resume after restart)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM</source>
        <translation>General</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME</source>
        <translation>Function module</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR</source>
        <translation>Picture tool bar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR</source>
        <translation>Report edit bar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR</source>
        <translation>Video tool bar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_NAME</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NAME</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS1</source>
        <translation>Click a shortcut and press the new key combination</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS2</source>
        <translation>A marked shortcut conflicts with another one</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS</source>
        <translation>Select cursor</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_LINE</source>
        <translation>Draw line</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_MARK</source>
        <translation>Three-phase mark</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_POINT</source>
        <translation>Draw point</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE</source>
        <translation>Restore size</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ</source>
        <translation>Insert analysis object</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH</source>
        <translation>Insert chart</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM</source>
        <translation>Insert histogram</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_SETTING</source>
        <translation>Shortcut settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME</source>
        <translation>Frame jump</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE</source>
        <translation>Play / pause</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_STOP</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_ENGLISH</source>
        <translation>English</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_FRENCH</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_GERMAN</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_HUNGARIAN</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_ITALIAN</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_JAPANESE</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_KOREAN</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_POLISH</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_PORTUGUESE</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_RUSSIAN</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_SCHINESE</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_SPANISH</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_TCHINESE</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_TURKEY</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_MOUSE_CUROUS</source>
        <translation>Mouse cursor</translation>
    </message>
    <message>
        <source>SETTING_PAGE_PALETTE_SAVE</source>
        <translation>Palette bar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT</source>
        <translation>Load intelligent analysis data automatically</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_LOGO</source>
        <translation>Default logo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_SETTING</source>
        <translation>Report defaults</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DISTANCE</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EMISS</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE</source>
        <translation>Open the report after export</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_OBJ_PARAM_INFO</source>
        <translation>Analysis object parameters</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DATE</source>
        <translation>Shooting date</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DEVTYPE</source>
        <translation>Device model</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_FILE_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_PARAM_INFO</source>
        <translation>Picture parameters</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_TIME</source>
        <translation>Shooting time</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_DATE</source>
        <translation>Report date</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_TIME</source>
        <translation>Report time</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SAVE_FORMAT</source>
        <translation>Report format</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SETTING</source>
        <translation>Report settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_TEMP_DIFF_INFO</source>
        <translation>Analysis object labels</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_CUROUS_MAX_MIN</source>
        <translation>MaxT + MinT</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_CELSIUS</source>
        <translation>Celsius (℃)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_FAHRENHEIT</source>
        <translation>Fahrenheit (℉)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_KELVIN</source>
        <translation>Kelvin (K)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_EXPORT_FAIL</source>
        <translation>The settings could not be exported to: %1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_EXPORT_SUCCESS</source>
        <translation>The settings have been exported.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY</source>
        <translation>Are you sure you want to restore the factory settings?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS</source>
        <translation>The factory settings have been restored</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVING</source>
        <translation>The information has been modified, do you want to save it?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_SAVE_FAIL</source>
        <translation>The settings could not be saved. Nothing has been changed.</translation>
    </message>
    <message>
        <source>STANDING_CHECK_NAME</source>
        <translation>Search by ledger name</translation>
    </message>
    <message>
        <source>STANDING_CREATE_TASK</source>
        <translation>Create task</translation>
    </message>
    <message>
        <source>STANDING_DATA</source>
        <translation>Ledger data</translation>
    </message>
    <message>
        <source>STANDING_DETAIL</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>STANDING_ERROR_MESSAGE</source>
        <translation>Default ledger directory structure or content error</translation>
    </message>
    <message>
        <source>STANDING_NAME</source>
        <translation>Ledger name</translation>
    </message>
    <message>
        <source>STANDING_NAME_ERROR</source>
        <translation>Ledger name cannot be empty</translation>
    </message>
    <message>
        <source>STANDING_NAME_LABEL</source>
        <translation>Ledger name:</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE</source>
        <translation>Ledger structure</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE_SHEET</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE_TREE</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>TASK_ADDRESS</source>
        <translation>Task location:</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_FAIL</source>
        <translation>Synchronizing the task catalog to the device failed</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_SUCCESS</source>
        <translation>Synchronizing the task catalog to the device succeeded</translation>
    </message>
    <message>
        <source>TASK_DATA</source>
        <translation>Task data</translation>
    </message>
    <message>
        <source>TASK_DEVICE_TYPE</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>TASK_EXPORT</source>
        <translation>Export tasks</translation>
    </message>
    <message>
        <source>TASK_EXPORT_WRITE_FAIL</source>
        <translation>The tasks could not be written in %1. Check that the disk has room and the folder can be written.</translation>
    </message>
    <message>
        <source>TASK_MY_TASK_LIST</source>
        <translation>My task list</translation>
    </message>
    <message>
        <source>TASK_NAME</source>
        <translation>Task name:</translation>
    </message>
    <message>
        <source>TASK_PATROL_PERSON</source>
        <translation>Inspection personnel:</translation>
    </message>
    <message>
        <source>TASK_PLEASE_ENTER_KEY</source>
        <translation>Please enter the keywords</translation>
    </message>
    <message>
        <source>TASK_SYNC_TO_LOCAL</source>
        <translation>Synchronize to local</translation>
    </message>
    <message>
        <source>TASK_TIME</source>
        <translation>Task time:</translation>
    </message>
    <message>
        <source>TEMPLATE_CIRCUIT_BREAKER</source>
        <translation>Breaker</translation>
    </message>
    <message>
        <source>TEMPLATE_CITY</source>
        <translation>##City</translation>
    </message>
    <message>
        <source>TEMPLATE_CONSERVATOR</source>
        <translation>Oil conservator</translation>
    </message>
    <message>
        <source>TEMPLATE_DISCONNECTOR</source>
        <translation>Isolation switch</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_BUSHING</source>
        <translation>High voltage casing</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_TRANSFORMER</source>
        <translation>High voltage transformer</translation>
    </message>
    <message>
        <source>TEMPLATE_MAIN_TRANSFORMER</source>
        <translation>Main transformer</translation>
    </message>
    <message>
        <source>TEMPLATE_MV_BUSHING</source>
        <translation>Medium voltage bushing</translation>
    </message>
    <message>
        <source>TEMPLATE_RADIATOR</source>
        <translation>Radiator</translation>
    </message>
    <message>
        <source>TEMPLATE_SUBSTATION</source>
        <translation>##550KV substation</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_FOCUS</source>
        <translation>Auto focus</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_SCREENSHOT</source>
        <translation>Auto capture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_TYPE</source>
        <translation>Auto capture mode</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_BLACK_AND_WHITE_MODE</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECTED_TIME</source>
        <translation>Connected time</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_BREAK</source>
        <translation>The connection was interrupted and the server did not return</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_DEVICE</source>
        <translation>Connect device</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_FAILED</source>
        <translation>Failed to connect to device...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_NAME</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_TYPE</source>
        <translation>Choose connection method</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTRAST_TEMPER</source>
        <translation>Contrast temperature</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTROL_DEVICE</source>
        <translation>Equipment control</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CREATE_OBJECT</source>
        <translation>Please add an analysis object first!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_EXPORT_WRITE_FAIL</source>
        <translation>The curves could not be written in %1. Check that the disk has room and the folder can be written.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_RESET_AXIS</source>
        <translation>Reset axes</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_SCROLL_LEFT</source>
        <translation>Scroll left</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_SCROLL_RIGHT</source>
        <translation>Scroll right</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_FUNCTION</source>
        <translation>Data function</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_OBJECT_SELECT</source>
        <translation>Select data objects</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_CONNECTED</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_DISCONNECT</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_NOTCONNECTED</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_POS</source>
        <translation>Export location</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_TYPE</source>
        <translation>Export type</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FAR_FOCUS</source>
        <translation>Far</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_PROTECT_MODE</source>
        <translation>Basic fire protection</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_SCENE_MODE</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FOCUS_CONTROL</source>
        <translation>Focus control</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FRAME_TYPE</source>
        <translation>Fixed frame capture mode</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_ALARM</source>
        <translation>High temp. alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_LOW_ALARM</source>
        <translation>High  +Low  temp. alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_TEMPER</source>
        <translation>High temp</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_COUNT</source>
        <translation>Number of snapshots</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_MODE</source>
        <translation>Image mode</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_ADDRESS</source>
        <translation>Invalid ip address!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_VIDEO</source>
        <translation>Invalid video selection!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_ALARM</source>
        <translation>Low temp. alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_TEMPER</source>
        <translation>Low temp</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_COMPEN</source>
        <translation>Manual compensation</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SCENE</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SHUTTER</source>
        <translation>Shutter</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MEAR_FOCUS</source>
        <translation>Near</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_NO_ALARM</source>
        <translation>No alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_CURVE</source>
        <translation>Analysis object temp. curve</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_FULL</source>
        <translation>The analysis object reaches the upper limit...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_NAME</source>
        <translation>Object name</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TEMPER</source>
        <translation>Object temperature</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TYPE</source>
        <translation>Object type</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_DISTANCE</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_EMISSIVITY</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_HUMIDITY</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_BOTTOM</source>
        <translation>Below</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_CENTER</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_RIGHT</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_TOP</source>
        <translation>Above</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_RECORD</source>
        <translation>Open recording</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_VIDEO_FAILED</source>
        <translation>Failed to open the recording file...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_LIGHT</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PATH_BROWSER</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PAUSE_PLAYING</source>
        <translation>Time out</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_SPEED</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FAILED</source>
        <translation>The recording could not be started. Check the folder: %1</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FILE</source>
        <translation>Video file</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_SUCCESS</source>
        <translation>Recording saved</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_WRITE_FAILED</source>
        <translation>The recording stopped: its files could not be written further in %1 (is the disk full?). What was recorded until then is kept.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_REFLECT_TEMPER</source>
        <translation>Reflected temperature</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SAVE_IMAGE</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_FAILED</source>
        <translation>Screenshot failed</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_PATH</source>
        <translation>Snapshot storage path</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_SUCCESS</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_WRITE_FAIL</source>
        <translation>The screenshot could not be written completely in %1 (is the disk full?).</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SEARCH_RECUSE_MODE</source>
        <translation>Search and rescue</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_ALL_OBJECT</source>
        <translation>Select all objects</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_OBJECT</source>
        <translation>Please select an analysis object!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_HAXIS</source>
        <translation>Show horizontal axis</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_POSITION</source>
        <translation>Display position</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_VAXIS</source>
        <translation>Show vertical axis</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SPACE_TIME</source>
        <translation>Snapshot interval time</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STAND_MODE</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_CAPTURE</source>
        <translation>Start capture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_PLAYING</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_RECORDING</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_TIME</source>
        <translation>Starting time</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_CAPTURE</source>
        <translation>Stop capture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_RECORDING</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_TIME</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TAKE_PICTURE</source>
        <translation>Take screenshot</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_ALARM</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_CURVE</source>
        <translation>Temperature curve</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_THERMAL_DETECTION_MODE</source>
        <translation>Thermal detection</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TIME_SPACE</source>
        <translation>Time interval</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_STANDARD</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SECOND</source>
        <translation>S</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SHEETS</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_PARAM</source>
        <translation>Video parameters</translation>
    </message>
    <message>
        <source>ADD_STANDING</source>
        <translation>Add ledger</translation>
    </message>
    <message>
        <source>CATALOG_SYNC_TO_DEVICE</source>
        <translation>Synchronize the catalog to the device</translation>
    </message>
    <message>
        <source>CATALOG_UPLOAD_CLOUD</source>
        <translation>Upload the catalog to the cloud</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_ELECTRICAL_EQUIPMENT_AND_METAL_COMPONENT</source>
        <translation>Joint of electrical equipment and metal component</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_METAL_PART_METAL_PARTS</source>
        <translation>Joint of metal parts</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_COLUMN</source>
        <translation>Delete entire column</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_ROW</source>
        <translation>Delete entire row</translation>
    </message>
    <message>
        <source>DEVICE_TASK_STANDING_MANAGER</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_CONTENT_TIPS</source>
        <translation>Please select the report content</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_IMAGE_TIPS</source>
        <translation>Please select the pictures for the report</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_PATH_TIPS</source>
        <translation>Delete the folder %1 and everything in it?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_REFUSED</source>
        <translation>This folder cannot be deleted: %1</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_TIPS</source>
        <translation>Are you sure you want to delete the selected folder?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_TIPS</source>
        <translation>Please select a folder first</translation>
    </message>
    <message>
        <source>FUSE</source>
        <translation>Fuse</translation>
    </message>
    <message>
        <source>LOCAL_STANDING_MANAGER</source>
        <translation>Local ledger management</translation>
    </message>
    <message>
        <source>LOCAL_TASK_MANAGER</source>
        <translation>Local task management</translation>
    </message>
    <message>
        <source>LOGOUT_DIALOG_TIPS</source>
        <translation>Do you want to log out of the current account?</translation>
    </message>
    <message>
        <source>METAL_INSULATED_WIRE_OR_RUBBER_CABLE</source>
        <translation>Metal insulated wire or rubber cable</translation>
    </message>
    <message>
        <source>NETWORK_ANOMALY</source>
        <translation>Network error. Please try again later</translation>
    </message>
    <message>
        <source>NO_PICTURE_SELECTED</source>
        <translation>Image not selected</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_FAIL</source>
        <translation>Synchronizing to the device failed</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_SUCCESS</source>
        <translation>Synchronizing to the device succeeded</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_TO_DEVICE</source>
        <translation>Synchronize to the device</translation>
    </message>
    <message>
        <source>RRPORT_ATTRIBUTES_HAVE_BAD</source>
        <translation>Defect found</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_FAIL</source>
        <translation>Synchronizing the ledger catalog to the device failed</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_SUCCESS</source>
        <translation>Synchronizing the ledger catalog to the device succeeded</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATABASE_OPEN_FAIL</source>
        <translation>Failed to open database file!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATA_FOLDER_READ_ONLY</source>
        <translation>Settings cannot be saved: the data folder %1 is read-only.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_INVALID_FILE</source>
        <translation>Drag an invalid file, please select an infrared picture or video file!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_MORE_FILES</source>
        <translation>Currently only supports dragging a single file...</translation>
    </message>
    <message>
        <source>THREE_DIMEN_FAIL_TIP</source>
        <translation>Failed to build the 3D view!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_RESER_PERSPECTIVE</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>THREE_DIMEN_SAVE_FAIL_TIP</source>
        <translation>The 3D picture could not be saved!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_TIP_TEXT</source>
        <translation>Drag with the right mouse button to turn the view; use the wheel to zoom</translation>
    </message>
    <message>
        <source>THREE_DIMEN_WRITE_FAIL</source>
        <translation>The 3D picture could not be written in %1. Check that the disk has room and the folder can be written.</translation>
    </message>
    <message>
        <source>THUMBNAIL_BAR_TITLE_TEXT</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_MONTH</source>
        <translation>Last month</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_WEEK</source>
        <translation>Last week</translation>
    </message>
    <message>
        <source>TIME_LAST_THREE_MONTH</source>
        <translation>Last three months</translation>
    </message>
    <message>
        <source>TITLE_SELECT_STANDING</source>
        <translation>Select ledger</translation>
    </message>
    <message>
        <source>TITLE_STANDING_NAME</source>
        <translation>Ledger name</translation>
    </message>
</context>
</TS>
