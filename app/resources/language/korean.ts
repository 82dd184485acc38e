<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QObject</name>
    <message>
        <source>CLOUD_FOLDER_NAME</source>
        <translation type="unfinished">Folder name:</translation>
    </message>
    <message>
        <source>CLOUD_MY_FILE</source>
        <translation type="unfinished">My cloud files</translation>
    </message>
    <message>
        <source>CLOUD_PLEASE_ENTER</source>
        <translation type="unfinished">Please enter...</translation>
    </message>
    <message>
        <source>CLOUD_SURPLUS</source>
        <translation type="unfinished">Remaining</translation>
    </message>
    <message>
        <source>CLOUD_TASK_STANDING_MANAGER</source>
        <translation type="unfinished">Cloud</translation>
    </message>
    <message>
        <source>CLOUD_TOTAL</source>
        <translation type="unfinished">Total</translation>
    </message>
    <message>
        <source>CLOUD_FILE_DOWNLOAD_COMPLETE</source>
        <translation type="unfinished">Download completed</translation>
    </message>
    <message>
        <source>CLOUD_FILE_HANDLE</source>
        <translation type="unfinished">Operation</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MANAGER</source>
        <translation type="unfinished">Cloud file management</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TITLE</source>
        <translation type="unfinished">Move the file to</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TO</source>
        <translation type="unfinished">Move to</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EMPTY</source>
        <translation type="unfinished">Cannot be null</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EXISTS</source>
        <translation type="unfinished">The name already exists</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SELECT_FOLDER</source>
        <translation type="unfinished">Please select a folder:</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SIZE</source>
        <translation type="unfinished">Cumulative size</translation>
    </message>
    <message>
        <source>CLOUD_FILE_TYPE</source>
        <translation type="unfinished">Types</translation>
    </message>
    <message>
        <source>CLOUD_FILE_UPDATE_TIME</source>
        <translation type="unfinished">Update time</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_FILE</source>
        <translation type="unfinished">Import cloud files</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_LAST_DEVICE</source>
        <translation type="unfinished">Last used device</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_TIME</source>
        <translation type="unfinished">Select time</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_DEVICE</source>
        <translation type="unfinished">Device</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME</source>
        <translation type="unfinished">Login time</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_MAC</source>
        <translation type="unfinished">MAC address</translation>
    </message>
    <message>
        <source>DOWNLOAD_EXCEL_TEMPLATE</source>
        <translation type="unfinished">Download Excel templates</translation>
    </message>
    <message>
        <source>DOWNLOAD_STANDING_SUCCESS</source>
        <translation type="unfinished">Ledger downloaded successfully</translation>
    </message>
    <message>
        <source>DOWNLOAD_TASK_SUCCESS</source>
        <translation type="unfinished">Task downloaded successfully</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_ERROR</source>
        <translation type="unfinished">Failed to download the template</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_SUCCESS</source>
        <translation type="unfinished">Template downloaded successfully</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_IMAGE</source>
        <translation type="unfinished">Image attributes</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_VIDEO</source>
        <translation type="unfinished">Video attributes</translation>
    </message>
    <message>
        <source>FILE_RENAME</source>
        <translation type="unfinished">Rename file</translation>
    </message>
    <message>
        <source>FILE_RENAME_TIPS</source>
        <translation type="unfinished">The file name cannot be empty or contain special characters!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_BATCH_ANALYSE</source>
        <translation type="unfinished">Batch analysis</translation>
    </message>
    <message>
        <source>FILE_MANAGER_CLOUD_INPUT</source>
        <translation type="unfinished">Import from cloud</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FOLDER</source>
        <translation type="unfinished">Delete album</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_TIPS</source>
        <translation type="unfinished">Are you sure you want to delete the selected files?</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_FINISHED</source>
        <translation type="unfinished">The download has been completed. there are %1 files in total, %2 successfully downloaded!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FILE_RENAME</source>
        <translation type="unfinished">Rename</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FIRST_SETUP_TIPS</source>
        <translation type="unfinished">Please add a folder of infrared pictures first</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_INPUT</source>
        <translation type="unfinished">Import folder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_MANAGER</source>
        <translation type="unfinished">Album management</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL</source>
        <translation type="unfinished">%1 files in total, %2 selected</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NAME</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_FOLDER</source>
        <translation type="unfinished">New album</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_SUB_FOLDER</source>
        <translation type="unfinished">New Subfolder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_OPEN_FOLDER</source>
        <translation type="unfinished">Open folder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_QUICK_REPORT</source>
        <translation type="unfinished">Quick report</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FOLDER</source>
        <translation type="unfinished">Rename album</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT</source>
        <translation type="unfinished">Select</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT_TIPS</source>
        <translation type="unfinished">Please select a file first</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_LIST</source>
        <translation type="unfinished">Display as a list</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_THUMB</source>
        <translation type="unfinished">Show thumbnail</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SMART_ANALYSE</source>
        <translation type="unfinished">Intelligent analysis</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_COLLECT</source>
        <translation type="unfinished">Favourites</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_CTIME</source>
        <translation type="unfinished">Modified time</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_DEVICE</source>
        <translation type="unfinished">Device model</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_NAME</source>
        <translation type="unfinished">File name</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_PTIME</source>
        <translation type="unfinished">Shooting time</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_SIZE</source>
        <translation type="unfinished">File size</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SPACE_INPUT</source>
        <translation type="unfinished">Wireless import</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_AREA_DIMMING</source>
        <translation type="unfinished">Area dimming</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_ALL</source>
        <translation type="unfinished">Delete all</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_SELECT</source>
        <translation type="unfinished">Delete selected</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_DLINE</source>
        <translation type="unfinished">Temperature difference line</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_ELLIPSE</source>
        <translation type="unfinished">Ellipse</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POINT</source>
        <translation type="unfinished">Point</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POLYGON</source>
        <translation type="unfinished">Polygon</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_RECT</source>
        <translation type="unfinished">Rectangle</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_SLINE</source>
        <translation type="unfinished">Line</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_DIAGONAL</source>
        <translation type="unfinished">Flip diagonally</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_HORIZONTAL</source>
        <translation type="unfinished">Flip horizontally</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_VERTICALLY</source>
        <translation type="unfinished">Flip vertically</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_COLLECT</source>
        <translation type="unfinished">Favourite</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_SELECT</source>
        <translation type="unfinished">Select</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_RESET_SIZE</source>
        <translation type="unfinished">Restore size</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_STROKE_TOOL</source>
        <translation type="unfinished">Automatic contour</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE</source>
        <translation type="unfinished">Three-phase</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_A</source>
        <translation type="unfinished">Phase A</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_B</source>
        <translation type="unfinished">Phase B</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_C</source>
        <translation type="unfinished">Phase C</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_LEFT</source>
        <translation type="unfinished">Rotate left</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_RIGHT</source>
        <translation type="unfinished">Rotate right</translation>
    </message>
    <message>
        <source>HELP_PAGE_BACKGROUND_DOWNLOAD</source>
        <translation type="unfinished">Background Download</translation>
    </message>
    <message>
        <source>HELP_PAGE_CHECK_TIP</source>
        <translation type="unfinished">Please wait, checking for updates</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOADING_UPDATE</source>
        <translation type="unfinished">Downloading updates</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_DATA</source>
        <translation type="unfinished">Download</translation>
    </message>
    <message>
        <source>HELP_PAGE_ITREATION_INSTRUCTION</source>
        <translation type="unfinished">Iteration description</translation>
    </message>
    <message>
        <source>HELP_PAGE_LATEST_VERSION</source>
        <translation type="unfinished">Currently the latest version</translation>
    </message>
    <message>
        <source>HELP_PAGE_LOCAL_SYSTEM_VERSION</source>
        <translation type="unfinished">Native system</translation>
    </message>
    <message>
        <source>HELP_PAGE_MONITOR_RESOLUTION</source>
        <translation type="unfinished">Monitor</translation>
    </message>
    <message>
        <source>HELP_PAGE_NEW_VERSION</source>
        <translation type="unfinished">New version</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOW_VERSION</source>
        <translation type="unfinished">Current version</translation>
    </message>
    <message>
        <source>HELP_PAGE_OPEN_LINK</source>
        <translation type="unfinished">Open link</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_ADDRESS</source>
        <translation type="unfinished">Software address</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_LANGUAGE</source>
        <translation type="unfinished">Software language</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_VERSION</source>
        <translation type="unfinished">Software version</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_CHECK</source>
        <translation type="unfinished">Check for updates on startup</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_NOW</source>
        <translation type="unfinished">Restart now</translation>
    </message>
    <message>
        <source>HELP_PAGE_SYSTEM_LANGUAGE</source>
        <translation type="unfinished">System language</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CHECK</source>
        <translation type="unfinished">Check for updates</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CLOSE</source>
        <translation type="unfinished">Disable</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_DOWNLOAD</source>
        <translation type="unfinished">Download and install</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_IGNORE</source>
        <translation type="unfinished">Ignored</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_OPERATE</source>
        <translation type="unfinished">Update now</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_TITLE</source>
        <translation type="unfinished">Version update</translation>
    </message>
    <message>
        <source>HELP_PAGE_USER_MANUAL</source>
        <translation type="unfinished">Instructions for use</translation>
    </message>
    <message>
        <source>HELP_PAGE_VERSION_UPDATE</source>
        <translation type="unfinished">Update</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_FILE</source>
        <translation type="unfinished">The picture file cannot be found!</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_SAVE_FILE</source>
        <translation type="unfinished">The file to be saved cannot be found!</translation>
    </message>
    <message>
        <source>IMAGE_HISTOGRAM_OBJECT_INVALID</source>
        <translation type="unfinished">The histogram is not available for this analysis object!</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND</source>
        <translation type="unfinished">Temperature trend</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND_ANALYSIS</source>
        <translation type="unfinished">Temperature trend analysis</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_CUSTOM_MODE</source>
        <translation type="unfinished">General</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR1</source>
        <translation type="unfinished">Too many imported pictures, please import again!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR2</source>
        <translation type="unfinished">Too many pictures in the folder, unable to import!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_IMAGE_TREND</source>
        <translation type="unfinished">Generate trend graph</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_PANORAMA</source>
        <translation type="unfinished">Create panorama</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT</source>
        <translation type="unfinished">Picture splicing</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS</source>
        <translation type="unfinished">Suggestion: degree of overlap between adjacent image areas ≥30%, and preferably panoramic effect.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_MODE</source>
        <translation type="unfinished">Mode</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_PRECISE_MODE</source>
        <translation type="unfinished">Precision</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_REBUILD_IMAGE</source>
        <translation type="unfinished">Rebuild</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_RECENT_FILE_INPUT</source>
        <translation type="unfinished">Recently imported files</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SUPER_REBUILD</source>
        <translation type="unfinished">Super-resolution rebuild</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR</source>
        <translation type="unfinished">Please load a valid image first</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR</source>
        <translation type="unfinished">Picture failed to open</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR</source>
        <translation type="unfinished">Please reconstruct the effective image first</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1</source>
        <translation type="unfinished">Image type is inconsistent</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2</source>
        <translation type="unfinished">Image resolution is inconsistent</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3</source>
        <translation type="unfinished">Failed to obtain temp. information</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4</source>
        <translation type="unfinished">Failed to obtain y16 information</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5</source>
        <translation type="unfinished">Stitching failed! please select a valid stitching image</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL</source>
        <translation type="unfinished">Splicing failed</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR</source>
        <translation type="unfinished">Please make effective picture stitching first</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR</source>
        <translation type="unfinished">Please check the curve type first</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1</source>
        <translation type="unfinished">Please select a photo first</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2</source>
        <translation type="unfinished">Please select at least two photos</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4</source>
        <translation type="unfinished">The same date can't generate trend by time. it has been switched to the default trend chart. please confirm!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_ANALYSE</source>
        <translation type="unfinished">Analysis</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_DATE_SORE</source>
        <translation type="unfinished">Time order</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AMBER_TYPE</source>
        <translation type="unfinished">Amber</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_BATCH</source>
        <translation type="unfinished">Batch analysis settings</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_OBJECT</source>
        <translation type="unfinished">Analysis object setting</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ARCTIC_TYPE</source>
        <translation type="unfinished">North pole</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES</source>
        <translation type="unfinished">Voice notes</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLACK_HOT</source>
        <translation type="unfinished">Black hot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLUE_HOT</source>
        <translation type="unfinished">Blue hot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BODY_DRT</source>
        <translation type="unfinished">Bodydrt</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CANCEL_COLLECT</source>
        <translation type="unfinished">Removed from favourites</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLLECT_SUCCESS</source>
        <translation type="unfinished">Added to favourites</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR</source>
        <translation type="unfinished">Color</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_NEW_PALETTE</source>
        <translation type="unfinished">Custom ribbon</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE</source>
        <translation type="unfinished">Custom 5</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR</source>
        <translation type="unfinished">Custom 4</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ONE</source>
        <translation type="unfinished">Custom 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_THREE</source>
        <translation type="unfinished">Custom 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE</source>
        <translation type="unfinished">Custom ribbon(5 at most)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TWO</source>
        <translation type="unfinished">Custom 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_DIAGRAM</source>
        <translation type="unfinished">Temp. curve</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_HISTOGRAM</source>
        <translation type="unfinished">Histogram</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DEFINE_TYPE</source>
        <translation type="unfinished">Custom ribbon</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DIAGRAM_ERROR</source>
        <translation type="unfinished">Please select a line analysis object first!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DATA</source>
        <translation type="unfinished">Export data</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_REPORT</source>
        <translation type="unfinished">Export report</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FROM_IMAGE</source>
        <translation type="unfinished">From the picture</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FULL_TEMP_MATRIX</source>
        <translation type="unfinished">Full temperature matrix</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_GREEN_HOT</source>
        <translation type="unfinished">Green hot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HIGH_LIGHT</source>
        <translation type="unfinished">Highlight</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HISTOGRAM_ERROR</source>
        <translation type="unfinished">Please select an area analysis object first!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HOT_IRON</source>
        <translation type="unfinished">Hot iron</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ICE_FIRE</source>
        <translation type="unfinished">Ice fire</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_FUSION</source>
        <translation type="unfinished">Picture fusion</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_INPUT</source>
        <translation type="unfinished">Import jpg</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVE</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVEAS</source>
        <translation type="unfinished">Save as</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IN_LIST</source>
        <translation type="unfinished">In the list</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IRON_RED</source>
        <translation type="unfinished">Iron red</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ITEM_ALTITUDE</source>
        <translation type="unfinished">Altitude</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_LAVA_TYPE</source>
        <translation type="unfinished">Fulgurite</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_CARE</source>
        <translation type="unfinished">Medical</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ONE</source>
        <translation type="unfinished">Medical1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_TWO</source>
        <translation type="unfinished">Medical2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ZERO</source>
        <translation type="unfinished">Medical0</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_AVERAGE</source>
        <translation type="unfinished">Name + AvgT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_HIGH</source>
        <translation type="unfinished">Name + MaxT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_LOW</source>
        <translation type="unfinished">Name + MinT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NO_OBJECT</source>
        <translation type="unfinished">Please add an analysis object first!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OBJECT_DATA</source>
        <translation type="unfinished">Analysis object data</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_FAIL</source>
        <translation type="unfinished">Failed to open the picture!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POINT_DESCRIPTION</source>
        <translation type="unfinished">Image registration description:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES</source>
        <translation type="unfinished">Location notes</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_CONTRAST</source>
        <translation type="unfinished">Rainbow contrast</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_ONE</source>
        <translation type="unfinished">Rainbow 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_THREE</source>
        <translation type="unfinished">Rainbow3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TWO</source>
        <translation type="unfinished">Rainbow 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TYPE</source>
        <translation type="unfinished">Rainbow</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RECT_TEMP_MATRIX</source>
        <translation type="unfinished">Area temperature matrix</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RED_HOT</source>
        <translation type="unfinished">Red hot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RESET</source>
        <translation type="unfinished">Redo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_REVERSE_ICE_FIRE</source>
        <translation type="unfinished">Reverseicefire</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVING</source>
        <translation type="unfinished">Saving...</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SCALE_HIDE</source>
        <translation type="unfinished">Hide</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SELECT_PALETTE</source>
        <translation type="unfinished">Select ribbon</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SEPIA_TYPE</source>
        <translation type="unfinished">Sepia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_AVERAGE</source>
        <translation type="unfinished">AvgT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_HIGH</source>
        <translation type="unfinished">MaxT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_LOW</source>
        <translation type="unfinished">MinT</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_NAME</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_STEPS_TYPE</source>
        <translation type="unfinished">Steps</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEMPER_LINE</source>
        <translation type="unfinished">Temperature line</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEXT_NOTES</source>
        <translation type="unfinished">Text notes</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_THREED_MODE</source>
        <translation type="unfinished">3D view</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TIEM_POSITION</source>
        <translation type="unfinished">Time and position</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_ONE</source>
        <translation type="unfinished">Tint1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_THREE</source>
        <translation type="unfinished">Tint3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TWO</source>
        <translation type="unfinished">Tint2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TYPE</source>
        <translation type="unfinished">Tint</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WHITE_HOT</source>
        <translation type="unfinished">White hot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WINTER_TYPE</source>
        <translation type="unfinished">Winter</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_APP_NEXT_PROCESS</source>
        <translation type="unfinished">Next step</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_IMAGE_TIP</source>
        <translation type="unfinished">This image cannot be fused!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_WIZARD</source>
        <translation type="unfinished">Picture fusion wizard</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_TIP</source>
        <translation type="unfinished">1. Click a point on the infrared picture. 2. Click the same point on the visible picture. 3. Repeat for all three points.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE</source>
        <translation type="unfinished">Point 1</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_THREE</source>
        <translation type="unfinished">Point 3</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TIP</source>
        <translation type="unfinished">Please select the correct location point!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TWO</source>
        <translation type="unfinished">Point 2</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_SAVE_FAIL_TIP</source>
        <translation type="unfinished">The fused picture could not be saved!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_WARDNING_TIP</source>
        <translation type="unfinished">Pictures cannot be covered!</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_LENS</source>
        <translation type="unfinished">Lens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_MARK</source>
        <translation type="unfinished">Notes</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_TITLE</source>
        <translation type="unfinished">Picture parameters</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_SN</source>
        <translation type="unfinished">Serial number</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_TYPE</source>
        <translation type="unfinished">Model</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_EMISS_TYPE</source>
        <translation type="unfinished">Emissivity type</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_FILE_SIZE</source>
        <translation type="unfinished">File size</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_HIGH_TEMP_LENS</source>
        <translation type="unfinished">High temp lens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_IR_RESOLUTION</source>
        <translation type="unfinished">IR resolution</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_AREA</source>
        <translation type="unfinished">Measuring area</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_RANGE</source>
        <translation type="unfinished">Measuring range</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MICRO_LENS</source>
        <translation type="unfinished">Micro lens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MODIFY_TIME</source>
        <translation type="unfinished">Modified date</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_SHOOT_TIME</source>
        <translation type="unfinished">Shooting time</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_STANDARD_LENS</source>
        <translation type="unfinished">Standard lens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_TELELENS</source>
        <translation type="unfinished">Telelens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_VL_RESOLUTION</source>
        <translation type="unfinished">Visible resolution</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_WIDE_ANGLE_LENS</source>
        <translation type="unfinished">Wide angle lens</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_X2_TELELENS</source>
        <translation type="unfinished">X2 telelens</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_ATMOS_TRANSMISSIVITY</source>
        <translation type="unfinished">Atmospheric transmissivity</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_EMISSIVITY</source>
        <translation type="unfinished">Emissivity</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_TITLE</source>
        <translation type="unfinished">Measurement parameters</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_FULL_DISTANCE</source>
        <translation type="unfinished">Distance</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_LIGHT_TRANSMISSIVITY</source>
        <translation type="unfinished">Optical transmissivity</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_REFLECT_TEMPER</source>
        <translation type="unfinished">Reflected temperature</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_RELATIVE_HUMIDITY</source>
        <translation type="unfinished">Relative humidity</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_LEFT</source>
        <translation type="unfinished">Insert column on the left</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_RIGHT</source>
        <translation type="unfinished">Insert column on the right</translation>
    </message>
    <message>
        <source>INSERT_ROW_DOWN</source>
        <translation type="unfinished">Insert row below</translation>
    </message>
    <message>
        <source>INSERT_ROW_UP</source>
        <translation type="unfinished">Insert row above</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_DATA_ANALYSIS</source>
        <translation type="unfinished">Data analysis</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL</source>
        <translation type="unfinished">Defect level</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR</source>
        <translation type="unfinished">Malfunction</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH</source>
        <translation type="unfinished">Emergency flaw</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW</source>
        <translation type="unfinished">General flaw</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID</source>
        <translation type="unfinished">Serious flaw</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NORMAL</source>
        <translation type="unfinished">Normal</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NOTHING</source>
        <translation type="unfinished">No action needed</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT</source>
        <translation type="unfinished">Suggestion</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1</source>
        <translation type="unfinished">Check the internal connections of the equipment and arrange a power-off test</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2</source>
        <translation type="unfinished">Check the insulation of the equipment and arrange a power-off test</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3</source>
        <translation type="unfinished">Check the equipment body for overheating and arrange a power-off test</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4</source>
        <translation type="unfinished">Check for dielectric loss and moisture and arrange a power-off test</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5</source>
        <translation type="unfinished">Check for abnormal dielectric loss and arrange a power-off test as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6</source>
        <translation type="unfinished">Check the composite insulator for ageing and replace it if necessary</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1</source>
        <translation type="unfinished">Reduce the load immediately or stop operation for maintenance</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2</source>
        <translation type="unfinished">Stop operation immediately and repair the contacts</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3</source>
        <translation type="unfinished">Stop operation immediately and replace the fuse</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_4</source>
        <translation type="unfinished">Stop operation immediately and check the winding</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5</source>
        <translation type="unfinished">Stop operation immediately and check the magnetic shielding</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1</source>
        <translation type="unfinished">Strengthen monitoring and arrange maintenance when convenient</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2</source>
        <translation type="unfinished">Strengthen monitoring of the contacts and arrange maintenance when convenient</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3</source>
        <translation type="unfinished">Strengthen monitoring of the fuse and arrange maintenance when convenient</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_4</source>
        <translation type="unfinished">Strengthen monitoring of the winding temperature</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5</source>
        <translation type="unfinished">Strengthen monitoring and check the magnetic leakage when convenient</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6</source>
        <translation type="unfinished">Measure the insulator again and replace it if the value is confirmed</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1</source>
        <translation type="unfinished">Arrange maintenance as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2</source>
        <translation type="unfinished">Repair the contacts as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3</source>
        <translation type="unfinished">Replace the fuse as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_4</source>
        <translation type="unfinished">Check the winding as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5</source>
        <translation type="unfinished">Check the magnetic shielding as soon as possible</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE</source>
        <translation type="unfinished">Defect type</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_1</source>
        <translation type="unfinished">Poor contact</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_10</source>
        <translation type="unfinished">Composite insulator deterioration</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_11</source>
        <translation type="unfinished">Cable terminal heating</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_2</source>
        <translation type="unfinished">Internal connection fault</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_3</source>
        <translation type="unfinished">Dielectric loss heating</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_4</source>
        <translation type="unfinished">Poor fuse contact</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_5</source>
        <translation type="unfinished">Eddy current heating</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_6</source>
        <translation type="unfinished">Magnetic leakage heating</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_7</source>
        <translation type="unfinished">Insulation overheating</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_8</source>
        <translation type="unfinished">Low-value insulator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_9</source>
        <translation type="unfinished">Zero-value insulator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT</source>
        <translation type="unfinished">Device type</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1</source>
        <translation type="unfinished">Connection of electrical equipment and metal parts</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10</source>
        <translation type="unfinished">Dry-type reactor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10_1</source>
        <translation type="unfinished">Coil</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11</source>
        <translation type="unfinished">Transformer</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11_1</source>
        <translation type="unfinished">Tank</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12</source>
        <translation type="unfinished">Motor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_1</source>
        <translation type="unfinished">Stator winding</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_2</source>
        <translation type="unfinished">Bearing</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13</source>
        <translation type="unfinished">Current transformer</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_1</source>
        <translation type="unfinished">Internal connection</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_2</source>
        <translation type="unfinished">Body</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14</source>
        <translation type="unfinished">Voltage transformer</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14_1</source>
        <translation type="unfinished">Body</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_15</source>
        <translation type="unfinished">Coupling capacitor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_16</source>
        <translation type="unfinished">High-voltage bushing</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_17</source>
        <translation type="unfinished">Zinc oxide arrester</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18</source>
        <translation type="unfinished">Insulator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_1</source>
        <translation type="unfinished">Porcelain insulator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_2</source>
        <translation type="unfinished">Composite insulator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_19</source>
        <translation type="unfinished">Cable terminal</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1_1</source>
        <translation type="unfinished">Joints and clamps</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2</source>
        <translation type="unfinished">Connection of metal parts</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_1</source>
        <translation type="unfinished">Joints and clamps</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_2</source>
        <translation type="unfinished">Tension clamp</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_3</source>
        <translation type="unfinished">Splicing sleeve</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_4</source>
        <translation type="unfinished">Repair sleeve</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_5</source>
        <translation type="unfinished">Parallel groove clamp</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_6</source>
        <translation type="unfinished">Jumper clamp</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_7</source>
        <translation type="unfinished">T-clamp and equipment clamp</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3</source>
        <translation type="unfinished">Isolating switch</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_1</source>
        <translation type="unfinished">Rotating head</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_2</source>
        <translation type="unfinished">Blade contact</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4</source>
        <translation type="unfinished">Metal conductor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4_1</source>
        <translation type="unfinished">Conductor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_5</source>
        <translation type="unfinished">Busbar</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6</source>
        <translation type="unfinished">Circuit breaker</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_1</source>
        <translation type="unfinished">Moving and static contacts</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_2</source>
        <translation type="unfinished">Intermediate contact</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7</source>
        <translation type="unfinished">Tap changer</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_1</source>
        <translation type="unfinished">Contacts</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_2</source>
        <translation type="unfinished">Internal connection</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_3</source>
        <translation type="unfinished">Insulation</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8</source>
        <translation type="unfinished">Bushing</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8_1</source>
        <translation type="unfinished">Column head</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9</source>
        <translation type="unfinished">Capacitor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9_1</source>
        <translation type="unfinished">Fuse</translation>
    </message>
    <message>
        <source>LEDGER_ADD_TASK</source>
        <translation type="unfinished">Add task</translation>
    </message>
    <message>
        <source>LEDGER_ANALYSIS_OBJECTS_TWO_LEAST</source>
        <translation type="unfinished">Analysis objects (at least two)</translation>
    </message>
    <message>
        <source>LEDGER_AUTOTRACE</source>
        <translation type="unfinished">Automatic contour</translation>
    </message>
    <message>
        <source>LEDGER_MODIFY_TASK</source>
        <translation type="unfinished">Modify task</translation>
    </message>
    <message>
        <source>LEDGER_NEW_TASK</source>
        <translation type="unfinished">New task</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_LOCATION</source>
        <translation type="unfinished">Please enter the task location...</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_NAME</source>
        <translation type="unfinished">Please enter the task name</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_ALBUM</source>
        <translation type="unfinished">Please select an album</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_TASK_TIPS</source>
        <translation type="unfinished">Please select a task before uploading!</translation>
    </message>
    <message>
        <source>LEDGER_SAVE_AND_CONTINUE</source>
        <translation type="unfinished">Save and continue</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_ALBUM</source>
        <translation type="unfinished">Album selected</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_DATE</source>
        <translation type="unfinished">Select date</translation>
    </message>
    <message>
        <source>LEDGER_SYNC_UPLOAD_TASK</source>
        <translation type="unfinished">Task synchronization upload</translation>
    </message>
    <message>
        <source>LEDGER_TITLE</source>
        <translation type="unfinished">Task synchronization</translation>
    </message>
    <message>
        <source>LEDGER_WAIT_SYNC_TASK</source>
        <translation type="unfinished">Task to be synchronized</translation>
    </message>
    <message>
        <source>LEDGER_TASK_ALBUM_LIST</source>
        <translation type="unfinished">Task album list</translation>
    </message>
    <message>
        <source>LEDGER_TASK_LOCATION</source>
        <translation type="unfinished">Task location</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME</source>
        <translation type="unfinished">Task name</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME_REPEAT_TIPS</source>
        <translation type="unfinished">Duplicate task name, please modify the task name!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_TIME</source>
        <translation type="unfinished">Task time</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_FAIL_TIPS</source>
        <translation type="unfinished">Upload failed, please try again!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_SUCCESS_TIPS</source>
        <translation type="unfinished">Uploading succeeded!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR</source>
        <translation type="unfinished">Username or password is incorrect!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTO_LOGIN</source>
        <translation type="unfinished">Auto login</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT</source>
        <translation type="unfinished">Enter your mobile no.or email</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_PASSWORD</source>
        <translation type="unfinished">Please enter password</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_LOGIN</source>
        <translation type="unfinished">Please login</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_REMEMBER_PASSWORD</source>
        <translation type="unfinished">Remember password</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_TIME_OUT</source>
        <translation type="unfinished">The server cannot be connected!</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_AVG_TEMPER</source>
        <translation type="unfinished">Average temp.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_BAR_TITLE</source>
        <translation type="unfinished">Temperature measurement</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_CENTER_TEMPER</source>
        <translation type="unfinished">Center temp.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MAX_TEMPER</source>
        <translation type="unfinished">Max temp.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MIN_TEMPER</source>
        <translation type="unfinished">Min temp.</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_CHANGE_ACCOUNT</source>
        <translation type="unfinished">Switch account</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_HELP</source>
        <translation type="unfinished">Help</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGIN</source>
        <translation type="unfinished">Login</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGOUT</source>
        <translation type="unfinished">Logging out</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_SETTING</source>
        <translation type="unfinished">Setting</translation>
    </message>
    <message>
        <source>MENU_WINDOW_FILE_MANAGER</source>
        <translation type="unfinished">File</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ALGORITHM</source>
        <translation type="unfinished">Picture optimization</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ANALYSE</source>
        <translation type="unfinished">Picture</translation>
    </message>
    <message>
        <source>MENU_WINDOW_REPORT_EDIT</source>
        <translation type="unfinished">Report</translation>
    </message>
    <message>
        <source>MENU_WINDOW_TASK_STANDING</source>
        <translation type="unfinished">Task Account</translation>
    </message>
    <message>
        <source>MENU_WINDOW_VIDEO_ANALYSE</source>
        <translation type="unfinished">Video</translation>
    </message>
    <message>
        <source>MOTOR_A_INSULATION_ALLOWABLE_105_TEMPERATURE</source>
        <translation type="unfinished">Class A insulation, allowable 105℃</translation>
    </message>
    <message>
        <source>MOTOR_B_INSULATION_ALLOWABLE_130_TEMPERATURE</source>
        <translation type="unfinished">Class B insulation, allowable 130℃</translation>
    </message>
    <message>
        <source>MOTOR_E_INSULATION_ALLOWABLE_120_TEMPERATURE</source>
        <translation type="unfinished">Class E insulation, allowable 120℃</translation>
    </message>
    <message>
        <source>MOTOR_F_INSULATION_ALLOWABLE_155_TEMPERATURE</source>
        <translation type="unfinished">Class F insulation, allowable 155℃</translation>
    </message>
    <message>
        <source>MOTOR_H_INSULATION_ALLOWABLE_180_TEMPERATURE</source>
        <translation type="unfinished">Class H insulation, allowable 180℃</translation>
    </message>
    <message>
        <source>NODE_ADD_AFTER</source>
        <translation type="unfinished">Add node after</translation>
    </message>
    <message>
        <source>NODE_ADD_CHILD</source>
        <translation type="unfinished">Add child node</translation>
    </message>
    <message>
        <source>NODE_MOVE_DOWN</source>
        <translation type="unfinished">Move down</translation>
    </message>
    <message>
        <source>NODE_MOVE_UP</source>
        <translation type="unfinished">Move up</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ADHESIVE_TAPE</source>
        <translation type="unfinished">Rubber belt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ALUMINUM</source>
        <translation type="unfinished">Aluminum plate</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ASPHALT</source>
        <translation type="unfinished">Asphalt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_ALUMINUM</source>
        <translation type="unfinished">Black aluminium</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_PAPER</source>
        <translation type="unfinished">Black paper</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BRICK</source>
        <translation type="unfinished">Brick</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CAST_IRON</source>
        <translation type="unfinished">Cast iron</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CONCRETE</source>
        <translation type="unfinished">Concrete</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER</source>
        <translation type="unfinished">Copper plate</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER_OXIDE</source>
        <translation type="unfinished">Copper oxide</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_GYPSUM</source>
        <translation type="unfinished">Plaster</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PAINT</source>
        <translation type="unfinished">Paint</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PLASTIC</source>
        <translation type="unfinished">PVC</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_POLY_CARBONATE</source>
        <translation type="unfinished">Polycarbonate</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUBBER</source>
        <translation type="unfinished">Rubber</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUST</source>
        <translation type="unfinished">Rust</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SKIN</source>
        <translation type="unfinished">Human skin</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SOIL</source>
        <translation type="unfinished">Soil</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_STAINLESS_STEEL</source>
        <translation type="unfinished">Stainless steel</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WATER</source>
        <translation type="unfinished">Water</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WOOD</source>
        <translation type="unfinished">Wood</translation>
    </message>
    <message>
        <source>PAGE_ARTICLE</source>
        <translation type="unfinished">entries</translation>
    </message>
    <message>
        <source>PAGE_GO_TO</source>
        <translation type="unfinished">Go to</translation>
    </message>
    <message>
        <source>PAGE_PAGE</source>
        <translation type="unfinished">Page</translation>
    </message>
    <message>
        <source>PAGE_TOTAL</source>
        <translation type="unfinished">Total</translation>
    </message>
    <message>
        <source>PUBLIC_ALL</source>
        <translation type="unfinished">All</translation>
    </message>
    <message>
        <source>PUBLIC_CLEAN</source>
        <translation type="unfinished">Clear</translation>
    </message>
    <message>
        <source>PUBLIC_COPY</source>
        <translation type="unfinished">Copy</translation>
    </message>
    <message>
        <source>PUBLIC_END_DATE</source>
        <translation type="unfinished">End date</translation>
    </message>
    <message>
        <source>PUBLIC_GPS_UNIT_DEGREE</source>
        <translation type="unfinished">°</translation>
    </message>
    <message>
        <source>PUBLIC_GPS_UNIT_MINUTE</source>
        <translation type="unfinished">'</translation>
    </message>
    <message>
        <source>PUBLIC_GPS_UNIT_SECOND</source>
        <translation type="unfinished">&quot;</translation>
    </message>
    <message>
        <source>PUBLIC_IMPORT_EXCEL</source>
        <translation type="unfinished">Import Excel</translation>
    </message>
    <message>
        <source>PUBLIC_NEW_NAME</source>
        <translation type="unfinished">New name</translation>
    </message>
    <message>
        <source>PUBLIC_NO_DATA</source>
        <translation type="unfinished">No data</translation>
    </message>
    <message>
        <source>PUBLIC_REAL_TIME</source>
        <translation type="unfinished">Actual time</translation>
    </message>
    <message>
        <source>PUBLIC_RENAME</source>
        <translation type="unfinished">Rename</translation>
    </message>
    <message>
        <source>PUBLIC_SAVE_SUCCESS</source>
        <translation type="unfinished">Saved</translation>
    </message>
    <message>
        <source>PUBLIC_SEARCH</source>
        <translation type="unfinished">Search</translation>
    </message>
    <message>
        <source>PUBLIC_STANDING</source>
        <translation type="unfinished">Ledger</translation>
    </message>
    <message>
        <source>PUBLIC_START_DATE</source>
        <translation type="unfinished">Start date</translation>
    </message>
    <message>
        <source>PUBLIC_STATE</source>
        <translation type="unfinished">Status</translation>
    </message>
    <message>
        <source>PUBLIC_STATE_SYNCHRONIZED</source>
        <translation type="unfinished">Synchronized</translation>
    </message>
    <message>
        <source>PUBLIC_SYSTEM_TIME</source>
        <translation type="unfinished">System time</translation>
    </message>
    <message>
        <source>PUBLIC_TASK</source>
        <translation type="unfinished">Task</translation>
    </message>
    <message>
        <source>PUBLIC_TEMP_UNIT_CELSIUS</source>
        <translation type="unfinished">℃</translation>
    </message>
    <message>
        <source>PUBLIC_TEMP_UNIT_FAHRENHEIT</source>
        <translation type="unfinished">℉</translation>
    </message>
    <message>
        <source>PUBLIC_TEMP_UNIT_KELVIN</source>
        <translation type="unfinished">K</translation>
    </message>
    <message>
        <source>PUBLIC_TOTAL_TIME</source>
        <translation type="unfinished">Cumulative time</translation>
    </message>
    <message>
        <source>PUBLIC_UNKNOW</source>
        <translation type="unfinished">Unknown</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_AUTO</source>
        <translation type="unfinished">Auto</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CANCEL</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLEAR</source>
        <translation type="unfinished">Delete</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CONFIRM</source>
        <translation type="unfinished">Confirm</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_HIDE</source>
        <translation type="unfinished">Hide</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_LAST_PROCESS</source>
        <translation type="unfinished">Back</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MANUAL</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_OPEN</source>
        <translation type="unfinished">Open</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_QUIT</source>
        <translation type="unfinished">Quit</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_RECOVER</source>
        <translation type="unfinished">Restore</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_REFRESH</source>
        <translation type="unfinished">Refresh</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVE</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVEAS</source>
        <translation type="unfinished">Save as</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SELECT</source>
        <translation type="unfinished">Select</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SHOW</source>
        <translation type="unfinished">Show</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_TIPS</source>
        <translation type="unfinished">Tips</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_UNSAVE</source>
        <translation type="unfinished">Don't save</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_AUTO_CUT</source>
        <translation type="unfinished">Auto crop</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_COPYRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DELTA</source>
        <translation type="unfinished">Difference</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DOWNLOAD</source>
        <translation type="unfinished">Download</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_GENERATE_TIME</source>
        <translation type="unfinished">Build time</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_TIPS</source>
        <translation type="unfinished">Tip</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_WARN</source>
        <translation type="unfinished">Warning</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MOUSE</source>
        <translation type="unfinished">Mouse</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_POINT</source>
        <translation type="unfinished">Point</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT</source>
        <translation type="unfinished">Rectangle</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT_POINT_MOUSE</source>
        <translation type="unfinished">Rectangle + point + mouse</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RE_SELECTED</source>
        <translation type="unfinished">Reselect</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SELECTED_ALL</source>
        <translation type="unfinished">Select all</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SERIAL_NUMBER</source>
        <translation type="unfinished">S/n</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Temp</source>
        <translation type="unfinished">Temp</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Time</source>
        <translation type="unfinished">Time</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_MORVE</source>
        <translation type="unfinished">MORVE Fervista</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_SARDEL</source>
        <translation type="unfinished">Sardel RX report</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_PUBLIC</source>
        <translation type="unfinished">Fervista</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_DORVAN</source>
        <translation type="unfinished">DORVAN THERMAL</translation>
    </message>
    <message>
        <source>PUBLIC_VERSION_TYPE_TAVR</source>
        <translation type="unfinished">Tavrel HeatReview 3</translation>
    </message>
    <message>
        <source>REPORT_CREATE_REPORT_WARNING</source>
        <translation type="unfinished">Please select at least one picture to create a report!</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP</source>
        <translation type="unfinished">Are you sure you want to delete this page?</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP2</source>
        <translation type="unfinished">The cover page cannot be deleted!</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP3</source>
        <translation type="unfinished">The report must keep at least one page!</translation>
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
        <translation type="unfinished">The history report cannot be opened!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING1</source>
        <translation type="unfinished">Only infrared pictures can be inserted here!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING2</source>
        <translation type="unfinished">Only visible-light pictures can be inserted here!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING3</source>
        <translation type="unfinished">This picture has no visible-light companion!</translation>
    </message>
    <message>
        <source>REPORT_LOCAL_IMAGE</source>
        <translation type="unfinished">Local picture</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_SMART_ANALYZE</source>
        <translation type="unfinished">Intelligent analysis result</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_TEXT_ELEMENT</source>
        <translation type="unfinished">Please enter text</translation>
    </message>
    <message>
        <source>REPORT_RECENT_SAVE_REPORT</source>
        <translation type="unfinished">Recently saved reports</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_NORMAL_DIFF</source>
        <translation type="unfinished">Difference between abnormal and normal</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_PHASE</source>
        <translation type="unfinished">Abnormal phase</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABS_TEMPERATURE</source>
        <translation type="unfinished">Absolute temperature</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_FOOTER</source>
        <translation type="unfinished">Add footer</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_HEADER</source>
        <translation type="unfinished">Add header</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_NUMBER</source>
        <translation type="unfinished">Add page number</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_CENTRE</source>
        <translation type="unfinished">Centre</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_LEFT</source>
        <translation type="unfinished">Left</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_RIGHT</source>
        <translation type="unfinished">Right</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ANALYZE_OBJECT</source>
        <translation type="unfinished">Analysis object</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_A_PHASE</source>
        <translation type="unfinished">Phase A</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_BAD_SEVERITY</source>
        <translation type="unfinished">Defect severity</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_B_PHASE</source>
        <translation type="unfinished">Phase B</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CELL_SPAN</source>
        <translation type="unfinished">Merge cells</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CHART_PARAMS</source>
        <translation type="unfinished">Chart parameters</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_COMPARED_OBJECTS</source>
        <translation type="unfinished">Compared objects</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_C_PHASE</source>
        <translation type="unfinished">Phase C</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYED_CONTENTS</source>
        <translation type="unfinished">Displayed contents</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYE_DATE_TIME</source>
        <translation type="unfinished">Show date and time</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ENV_TEMPERATURE</source>
        <translation type="unfinished">Ambient temperature</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_HORIZEN_MARGIN</source>
        <translation type="unfinished">Horizontal margin</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_PARAMS</source>
        <translation type="unfinished">Picture parameters</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE</source>
        <translation type="unfinished">Picture type</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_IR</source>
        <translation type="unfinished">Infrared</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL</source>
        <translation type="unfinished">Ordinary picture</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_VL</source>
        <translation type="unfinished">Visible light</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_INSERT_LOGO</source>
        <translation type="unfinished">Insert logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IS_BAD</source>
        <translation type="unfinished">Defective</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DEFAULT</source>
        <translation type="unfinished">Default logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DUMMY</source>
        <translation type="unfinished">Custom logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_POSITION</source>
        <translation type="unfinished">Logo position</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_NAME</source>
        <translation type="unfinished">Measurement name</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_OBJECT</source>
        <translation type="unfinished">Measured object</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_TEMPERATURE</source>
        <translation type="unfinished">Measured temperature</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_NORMAL_PHASE</source>
        <translation type="unfinished">Normal phase</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_MARGIN</source>
        <translation type="unfinished">Page margins</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_PARAMS</source>
        <translation type="unfinished">Page parameters</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATED_IMAGE</source>
        <translation type="unfinished">Related picture</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATIVE_DIFF</source>
        <translation type="unfinished">Relative temperature difference</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SELECT_LOGO_PATH</source>
        <translation type="unfinished">Select logo file</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SETTINGS</source>
        <translation type="unfinished">Attributes</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES</source>
        <translation type="unfinished">Cell attributes</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_COLUMNS</source>
        <translation type="unfinished">Columns</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_PARAMS</source>
        <translation type="unfinished">Table parameters</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_ROWS</source>
        <translation type="unfinished">Rows</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE</source>
        <translation type="unfinished">Table type</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE</source>
        <translation type="unfinished">Comparison table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPREHENSIVE</source>
        <translation type="unfinished">Comprehensive inspection table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECTION_TARGET</source>
        <translation type="unfinished">Inspection target table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECT_THERMAL</source>
        <translation type="unfinished">Thermal inspection table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL</source>
        <translation type="unfinished">Ordinary table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT</source>
        <translation type="unfinished">Analysis object table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT_RISE</source>
        <translation type="unfinished">Temperature rise table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_PARAM</source>
        <translation type="unfinished">Parameter table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_RELATIVE</source>
        <translation type="unfinished">Relative temperature difference table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_SURFACE</source>
        <translation type="unfinished">Surface temperature table</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMPERATURE_DIFF</source>
        <translation type="unfinished">Temperature difference</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMP_TYPE</source>
        <translation type="unfinished">Temperature type</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_NORMAL</source>
        <translation type="unfinished">Ordinary text</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_PARAMS</source>
        <translation type="unfinished">Text parameters</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_REMARK</source>
        <translation type="unfinished">Remark</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_TYPE</source>
        <translation type="unfinished">Text type</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_THERMAL_NUMBER</source>
        <translation type="unfinished">Thermal picture number</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_VERTICAL_MARGIN</source>
        <translation type="unfinished">Vertical margin</translation>
    </message>
    <message>
        <source>REPORT_EDIT_ADD_TEMPLATE</source>
        <translation type="unfinished">Add template</translation>
    </message>
    <message>
        <source>REPORT_EDIT_DELETE_SELECT</source>
        <translation type="unfinished">Delete selected</translation>
    </message>
    <message>
        <source>REPORT_EDIT_FILE_INPUT</source>
        <translation type="unfinished">Import files</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_ARROW</source>
        <translation type="unfinished">Insert arrow</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_IMAGE</source>
        <translation type="unfinished">Insert picture</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TABLE</source>
        <translation type="unfinished">Insert table</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TEXT</source>
        <translation type="unfinished">Insert text</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NEW_REPORT</source>
        <translation type="unfinished">New report</translation>
    </message>
    <message>
        <source>REPORT_EDIT_PRINT_REPORT</source>
        <translation type="unfinished">Print report</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVEAS_REPORT</source>
        <translation type="unfinished">Save report as</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVE_REPORT</source>
        <translation type="unfinished">Save report</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER</source>
        <translation type="unfinished">Footer</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER_ADD</source>
        <translation type="unfinished">Click to add a footer</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER</source>
        <translation type="unfinished">Header</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER_ADD</source>
        <translation type="unfinished">Click to add a header</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_DEFAULT</source>
        <translation type="unfinished">New default page</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_LAST_TEMPLATE</source>
        <translation type="unfinished">New page from the last template</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_TEMPLATE</source>
        <translation type="unfinished">New page from a template</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP</source>
        <translation type="unfinished">The report has been modified. Do you want to save it?</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP2</source>
        <translation type="unfinished">Saving the report, please wait...</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP3</source>
        <translation type="unfinished">The report was saved successfully!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP4</source>
        <translation type="unfinished">Failed to save the report!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP5</source>
        <translation type="unfinished">The file is in use by another program. Please close it and try again!</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_COMPARE</source>
        <translation type="unfinished">Comparison</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_COMPREHENSIVE</source>
        <translation type="unfinished">Comprehensive inspection</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_THERMAL</source>
        <translation type="unfinished">Thermal inspection</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NORMAL</source>
        <translation type="unfinished">Table</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NOTES</source>
        <translation type="unfinished">Notes</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_OBJECT</source>
        <translation type="unfinished">Analysis objects</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_PARAM</source>
        <translation type="unfinished">Parameters</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_RELATIVE</source>
        <translation type="unfinished">Relative temperature difference</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_SURFACE</source>
        <translation type="unfinished">Surface temperature</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_CONTENT</source>
        <translation type="unfinished">Add content page</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_COVER</source>
        <translation type="unfinished">Add cover page</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_PAGE_QUANTITY</source>
        <translation type="unfinished">Number of pages to add</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_CONTENT_PAGE</source>
        <translation type="unfinished">Content page</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_PAGE</source>
        <translation type="unfinished">Cover page</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DEFAULT</source>
        <translation type="unfinished">Default</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_PAGE</source>
        <translation type="unfinished">Delete</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT</source>
        <translation type="unfinished">Export template</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT_WARNING</source>
        <translation type="unfinished">Failed to export the template!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT</source>
        <translation type="unfinished">Import template</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_WARNING</source>
        <translation type="unfinished">Failed to import the template!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_MANAGE</source>
        <translation type="unfinished">Template management</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SELECT</source>
        <translation type="unfinished">Select template</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SET_DEFAULT</source>
        <translation type="unfinished">Set as default</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING1</source>
        <translation type="unfinished">A built-in template cannot be deleted!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING2</source>
        <translation type="unfinished">Are you sure you want to delete this template?</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING3</source>
        <translation type="unfinished">A template with this name already exists!</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_IMAGE</source>
        <translation type="unfinished">Content pictures</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_PAGE</source>
        <translation type="unfinished">Content page</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_COVER_PAGE</source>
        <translation type="unfinished">Cover page</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_FINISHED_TIPS</source>
        <translation type="unfinished">The report has been exported. Do you want to open it?</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE</source>
        <translation type="unfinished">Export more</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_DEFAULT_POS</source>
        <translation type="unfinished">Default position of analysis objects</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_LINE_CUROUS</source>
        <translation type="unfinished">Cursor of line analysis objects</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW</source>
        <translation type="unfinished">Show analysis object coordinates</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CHOOSE_FILE</source>
        <translation type="unfinished">Choose file</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_COLOR</source>
        <translation type="unfinished">Cursor colour</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_INFO</source>
        <translation type="unfinished">Cursor information</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE</source>
        <translation type="unfinished">Also delete local files when deleting a folder</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING</source>
        <translation type="unfinished">Distance unit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_FILE</source>
        <translation type="unfinished">Export settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING</source>
        <translation type="unfinished">Export personal settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_COLOR</source>
        <translation type="unfinished">Font colour</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_SIZE</source>
        <translation type="unfinished">Font size</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_GLOBAL_CUROUS</source>
        <translation type="unfinished">Global temperature scale</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM</source>
        <translation type="unfinished">Undo steps</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING</source>
        <translation type="unfinished">Import personal settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_LANGUAGE_SETTING</source>
        <translation type="unfinished">Language</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ONEKEY_RECOVER</source>
        <translation type="unfinished">Restore with one click</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PIC_CUROUS</source>
        <translation type="unfinished">Picture temperature scale</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING</source>
        <translation type="unfinished">Temperature precision</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING</source>
        <translation type="unfinished">Restore factory settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SETTING</source>
        <translation type="unfinished">Personal settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE</source>
        <translation type="unfinished">System language</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_PARAM</source>
        <translation type="unfinished">System parameters</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_UNIT</source>
        <translation type="unfinished">System units</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING</source>
        <translation type="unfinished">Temperature unit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_CODE</source>
        <translation type="unfinished">Yard</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_INCH</source>
        <translation type="unfinished">Inch</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_METER</source>
        <translation type="unfinished">Metre</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ</source>
        <translation type="unfinished">Select multiple objects</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CUSTOM_DELETE</source>
        <translation type="unfinished">Delete</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_DEACTIVE</source>
        <translation type="unfinished">Disable shortcut (resume after restart)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM</source>
        <translation type="unfinished">General</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU</source>
        <translation type="unfinished">Menu bar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME</source>
        <translation type="unfinished">Function module</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR</source>
        <translation type="unfinished">Picture tool bar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR</source>
        <translation type="unfinished">Report edit bar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR</source>
        <translation type="unfinished">Video tool bar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_NAME</source>
        <translation type="unfinished">Function</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NAME</source>
        <translation type="unfinished">Shortcut</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS1</source>
        <translation type="unfinished">Click a shortcut and press the new key combination</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS2</source>
        <translation type="unfinished">A marked shortcut conflicts with another one</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS</source>
        <translation type="unfinished">Select cursor</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_LINE</source>
        <translation type="unfinished">Draw line</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_MARK</source>
        <translation type="unfinished">Three-phase mark</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_POINT</source>
        <translation type="unfinished">Draw point</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE</source>
        <translation type="unfinished">Restore size</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING</source>
        <translation type="unfinished">Restore defaults</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ</source>
        <translation type="unfinished">Insert analysis object</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH</source>
        <translation type="unfinished">Insert chart</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM</source>
        <translation type="unfinished">Insert histogram</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_SETTING</source>
        <translation type="unfinished">Shortcut settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME</source>
        <translation type="unfinished">Next frame</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME</source>
        <translation type="unfinished">Previous frame</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME</source>
        <translation type="unfinished">Frame jump</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE</source>
        <translation type="unfinished">Play / pause</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_STOP</source>
        <translation type="unfinished">Stop recording</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_ENGLISH</source>
        <translation type="unfinished">English</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_FRENCH</source>
        <translation type="unfinished">Français</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_GERMAN</source>
        <translation type="unfinished">Deutsch</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_HUNGARIAN</source>
        <translation type="unfinished">Magyar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_ITALIAN</source>
        <translation type="unfinished">Italiano</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_JAPANESE</source>
        <translation type="unfinished">日本語</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_KOREAN</source>
        <translation type="unfinished">한국어</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_POLISH</source>
        <translation type="unfinished">Polski</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_PORTUGUESE</source>
        <translation type="unfinished">Português</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_RUSSIAN</source>
        <translation type="unfinished">Русский</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_SCHINESE</source>
        <translation type="unfinished">简体中文</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_SPANISH</source>
        <translation type="unfinished">Español</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_TCHINESE</source>
        <translation type="unfinished">繁體中文</translation>
    </message>
    <message>
        <source>SETTING_PAGE_LANGUAGE_TURKEY</source>
        <translation type="unfinished">Türkçe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_MOUSE_CUROUS</source>
        <translation type="unfinished">Mouse cursor</translation>
    </message>
    <message>
        <source>SETTING_PAGE_PALETTE_SAVE</source>
        <translation type="unfinished">Palette bar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT</source>
        <translation type="unfinished">Load intelligent analysis data automatically</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_LOGO</source>
        <translation type="unfinished">Default logo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_SETTING</source>
        <translation type="unfinished">Report defaults</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DISTANCE</source>
        <translation type="unfinished">Distance</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EMISS</source>
        <translation type="unfinished">Emissivity</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE</source>
        <translation type="unfinished">Open the report after export</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_OBJ_PARAM_INFO</source>
        <translation type="unfinished">Analysis object parameters</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DATE</source>
        <translation type="unfinished">Shooting date</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DEVTYPE</source>
        <translation type="unfinished">Device model</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_FILE_NAME</source>
        <translation type="unfinished">Name</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_GPS</source>
        <translation type="unfinished">GPS</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_PARAM_INFO</source>
        <translation type="unfinished">Picture parameters</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_TIME</source>
        <translation type="unfinished">Shooting time</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_DATE</source>
        <translation type="unfinished">Report date</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_TIME</source>
        <translation type="unfinished">Report time</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SAVE_FORMAT</source>
        <translation type="unfinished">Report format</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SETTING</source>
        <translation type="unfinished">Report settings</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_TEMP_DIFF_INFO</source>
        <translation type="unfinished">Analysis object labels</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_CUROUS_MAX_MIN</source>
        <translation type="unfinished">MaxT + MinT</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_CELSIUS</source>
        <translation type="unfinished">Celsius (℃)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_FAHRENHEIT</source>
        <translation type="unfinished">Fahrenheit (℉)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_KELVIN</source>
        <translation type="unfinished">Kelvin (K)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY</source>
        <translation type="unfinished">Are you sure you want to restore the factory settings?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS</source>
        <translation type="unfinished">The factory settings have been restored</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVING</source>
        <translation type="unfinished">The information has been modified, do you want to save it?</translation>
    </message>
    <message>
        <source>STANDING_CHECK_NAME</source>
        <translation type="unfinished">Search by ledger name</translation>
    </message>
    <message>
        <source>STANDING_CREATE_TASK</source>
        <translation type="unfinished">Create task</translation>
    </message>
    <message>
        <source>STANDING_DATA</source>
        <translation type="unfinished">Ledger data</translation>
    </message>
    <message>
        <source>STANDING_DETAIL</source>
        <translation type="unfinished">Details</translation>
    </message>
    <message>
        <source>STANDING_ERROR_MESSAGE</source>
        <translation type="unfinished">Default ledger directory structure or content error</translation>
    </message>
    <message>
        <source>STANDING_NAME</source>
        <translation type="unfinished">Ledger name</translation>
    </message>
    <message>
        <source>STANDING_NAME_ERROR</source>
        <translation type="unfinished">Ledger name cannot be empty</translation>
    </message>
    <message>
        <source>STANDING_NAME_LABEL</source>
        <translation type="unfinished">Ledger name:</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE</source>
        <translation type="unfinished">Ledger structure</translation>
    </message>
    <message>
        <source>TASK_ADDRESS</source>
        <translation type="unfinished">Task location:</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_FAIL</source>
        <translation type="unfinished">Synchronizing the task catalog to the device failed</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_SUCCESS</source>
        <translation type="unfinished">Synchronizing the task catalog to the device succeeded</translation>
    </message>
    <message>
        <source>TASK_DATA</source>
        <translation type="unfinished">Task data</translation>
    </message>
    <message>
        <source>TASK_DEVICE_TYPE</source>
        <translation type="unfinished">Device</translation>
    </message>
    <message>
        <source>TASK_EXPORT</source>
        <translation type="unfinished">Export tasks</translation>
    </message>
    <message>
        <source>TASK_MY_TASK_LIST</source>
        <translation type="unfinished">My task list</translation>
    </message>
    <message>
        <source>TASK_NAME</source>
        <translation type="unfinished">Task name:</translation>
    </message>
    <message>
        <source>TASK_PATROL_PERSON</source>
        <translation type="unfinished">Inspection personnel:</translation>
    </message>
    <message>
        <source>TASK_PLEASE_ENTER_KEY</source>
        <translation type="unfinished">Please enter the keywords</translation>
    </message>
    <message>
        <source>TASK_SYNC_TO_LOCAL</source>
        <translation type="unfinished">Synchronize to local</translation>
    </message>
    <message>
        <source>TASK_TIME</source>
        <translation type="unfinished">Task time:</translation>
    </message>
    <message>
        <source>TEMPLATE_CIRCUIT_BREAKER</source>
        <translation type="unfinished">Breaker</translation>
    </message>
    <message>
        <source>TEMPLATE_CITY</source>
        <translation type="unfinished">##City</translation>
    </message>
    <message>
        <source>TEMPLATE_CONSERVATOR</source>
        <translation type="unfinished">Oil conservator</translation>
    </message>
    <message>
        <source>TEMPLATE_DISCONNECTOR</source>
        <translation type="unfinished">Isolation switch</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_BUSHING</source>
        <translation type="unfinished">High voltage casing</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_TRANSFORMER</source>
        <translation type="unfinished">High voltage transformer</translation>
    </message>
    <message>
        <source>TEMPLATE_MAIN_TRANSFORMER</source>
        <translation type="unfinished">Main transformer</translation>
    </message>
    <message>
        <source>TEMPLATE_MV_BUSHING</source>
        <translation type="unfinished">Medium voltage bushing</translation>
    </message>
    <message>
        <source>TEMPLATE_RADIATOR</source>
        <translation type="unfinished">Radiator</translation>
    </message>
    <message>
        <source>TEMPLATE_SUBSTATION</source>
        <translation type="unfinished">##550KV substation</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_FOCUS</source>
        <translation type="unfinished">Auto focus</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_SCREENSHOT</source>
        <translation type="unfinished">Auto capture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_TYPE</source>
        <translation type="unfinished">Auto capture mode</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_BLACK_AND_WHITE_MODE</source>
        <translation type="unfinished">Black and white</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECTED_TIME</source>
        <translation type="unfinished">Connected time</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_BREAK</source>
        <translation type="unfinished">The connection was interrupted and the server did not return</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_DEVICE</source>
        <translation type="unfinished">Connect device</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_FAILED</source>
        <translation type="unfinished">Failed to connect to device...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_NAME</source>
        <translation type="unfinished">Device name</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_TYPE</source>
        <translation type="unfinished">Choose connection method</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTRAST_TEMPER</source>
        <translation type="unfinished">Contrast temperature</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTROL_DEVICE</source>
        <translation type="unfinished">Equipment control</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CREATE_OBJECT</source>
        <translation type="unfinished">Please add an analysis object first!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_FUNCTION</source>
        <translation type="unfinished">Data function</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_OBJECT_SELECT</source>
        <translation type="unfinished">Select data objects</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_CONNECTED</source>
        <translation type="unfinished">Connected</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_DISCONNECT</source>
        <translation type="unfinished">Disconnect</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_NOTCONNECTED</source>
        <translation type="unfinished">Not connected</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_POS</source>
        <translation type="unfinished">Export location</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_TYPE</source>
        <translation type="unfinished">Export type</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FAR_FOCUS</source>
        <translation type="unfinished">Far</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_PROTECT_MODE</source>
        <translation type="unfinished">Basic fire protection</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_SCENE_MODE</source>
        <translation type="unfinished">Fire</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FOCUS_CONTROL</source>
        <translation type="unfinished">Focus control</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FRAME_TYPE</source>
        <translation type="unfinished">Fixed frame capture mode</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_ALARM</source>
        <translation type="unfinished">High temp. alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_LOW_ALARM</source>
        <translation type="unfinished">High  +Low  temp. alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_TEMPER</source>
        <translation type="unfinished">High temp</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_COUNT</source>
        <translation type="unfinished">Number of snapshots</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_MODE</source>
        <translation type="unfinished">Image mode</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_ADDRESS</source>
        <translation type="unfinished">Invalid ip address!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_VIDEO</source>
        <translation type="unfinished">Invalid video selection!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_ALARM</source>
        <translation type="unfinished">Low temp. alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_TEMPER</source>
        <translation type="unfinished">Low temp</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_COMPEN</source>
        <translation type="unfinished">Manual compensation</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SCENE</source>
        <translation type="unfinished">Scene</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SHUTTER</source>
        <translation type="unfinished">Shutter</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MEAR_FOCUS</source>
        <translation type="unfinished">Near</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_NO_ALARM</source>
        <translation type="unfinished">No alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_CURVE</source>
        <translation type="unfinished">Analysis object temp. curve</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_FULL</source>
        <translation type="unfinished">The analysis object reaches the upper limit...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_NAME</source>
        <translation type="unfinished">Object name</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TEMPER</source>
        <translation type="unfinished">Object temperature</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TYPE</source>
        <translation type="unfinished">Object type</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_DISTANCE</source>
        <translation type="unfinished">Distance</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_EMISSIVITY</source>
        <translation type="unfinished">Emissivity</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_HUMIDITY</source>
        <translation type="unfinished">Humidity</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_BOTTOM</source>
        <translation type="unfinished">Below</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_CENTER</source>
        <translation type="unfinished">Middle</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_LEFT</source>
        <translation type="unfinished">Left</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_RIGHT</source>
        <translation type="unfinished">Right</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_TOP</source>
        <translation type="unfinished">Above</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_RECORD</source>
        <translation type="unfinished">Open recording</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_VIDEO_FAILED</source>
        <translation type="unfinished">Failed to open the recording file...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_HUE</source>
        <translation type="unfinished">Hue</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_LIGHT</source>
        <translation type="unfinished">Brightness</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_SATURATION</source>
        <translation type="unfinished">Saturation</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PATH_BROWSER</source>
        <translation type="unfinished">Browse</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PAUSE_PLAYING</source>
        <translation type="unfinished">Time out</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_SPEED</source>
        <translation type="unfinished">Playback speed</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FILE</source>
        <translation type="unfinished">Video file</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_SUCCESS</source>
        <translation type="unfinished">Recording saved</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_REFLECT_TEMPER</source>
        <translation type="unfinished">Reflected temperature</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SAVE_IMAGE</source>
        <translation type="unfinished">Save picture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_FAILED</source>
        <translation type="unfinished">Screenshot failed</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_PATH</source>
        <translation type="unfinished">Snapshot storage path</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_SUCCESS</source>
        <translation type="unfinished">Screenshot saved</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SEARCH_RECUSE_MODE</source>
        <translation type="unfinished">Search and rescue</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_ALL_OBJECT</source>
        <translation type="unfinished">Select all objects</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_OBJECT</source>
        <translation type="unfinished">Please select an analysis object!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_HAXIS</source>
        <translation type="unfinished">Show horizontal axis</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_POSITION</source>
        <translation type="unfinished">Display position</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_VAXIS</source>
        <translation type="unfinished">Show vertical axis</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SPACE_TIME</source>
        <translation type="unfinished">Snapshot interval time</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STAND_MODE</source>
        <translation type="unfinished">Standard</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_CAPTURE</source>
        <translation type="unfinished">Start capture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_PLAYING</source>
        <translation type="unfinished">Play</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_RECORDING</source>
        <translation type="unfinished">Start recording</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_TIME</source>
        <translation type="unfinished">Starting time</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_CAPTURE</source>
        <translation type="unfinished">Stop capture</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_RECORDING</source>
        <translation type="unfinished">Stop recording</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_TIME</source>
        <translation type="unfinished">End time</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TAKE_PICTURE</source>
        <translation type="unfinished">Take screenshot</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_ALARM</source>
        <translation type="unfinished">Alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_CURVE</source>
        <translation type="unfinished">Temperature curve</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_THERMAL_DETECTION_MODE</source>
        <translation type="unfinished">Thermal detection</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TIME_SPACE</source>
        <translation type="unfinished">Time interval</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_CUSTOM</source>
        <translation type="unfinished">Custom</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_STANDARD</source>
        <translation type="unfinished">Standard</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SECOND</source>
        <translation type="unfinished">S</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SHEETS</source>
        <translation type="unfinished">Pictures</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_PARAM</source>
        <translation type="unfinished">Video parameters</translation>
    </message>
    <message>
        <source>ADD_STANDING</source>
        <translation type="unfinished">Add ledger</translation>
    </message>
    <message>
        <source>CATALOG_SYNC_TO_DEVICE</source>
        <translation type="unfinished">Synchronize the catalog to the device</translation>
    </message>
    <message>
        <source>CATALOG_UPLOAD_CLOUD</source>
        <translation type="unfinished">Upload the catalog to the cloud</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_ELECTRICAL_EQUIPMENT_AND_METAL_COMPONENT</source>
        <translation type="unfinished">Joint of electrical equipment and metal component</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_METAL_PART_METAL_PARTS</source>
        <translation type="unfinished">Joint of metal parts</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_COLUMN</source>
        <translation type="unfinished">Delete entire column</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_ROW</source>
        <translation type="unfinished">Delete entire row</translation>
    </message>
    <message>
        <source>DEVICE_TASK_STANDING_MANAGER</source>
        <translation type="unfinished">Devices</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_CONTENT_TIPS</source>
        <translation type="unfinished">Please select the report content</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_IMAGE_TIPS</source>
        <translation type="unfinished">Please select the pictures for the report</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_TIPS</source>
        <translation type="unfinished">Are you sure you want to delete the selected folder?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_TIPS</source>
        <translation type="unfinished">Please select a folder first</translation>
    </message>
    <message>
        <source>FUSE</source>
        <translation type="unfinished">Fuse</translation>
    </message>
    <message>
        <source>LOCAL_STANDING_MANAGER</source>
        <translation type="unfinished">Local ledger management</translation>
    </message>
    <message>
        <source>LOCAL_TASK_MANAGER</source>
        <translation type="unfinished">Local task management</translation>
    </message>
    <message>
        <source>LOGOUT_DIALOG_TIPS</source>
        <translation type="unfinished">Do you want to log out of the current account?</translation>
    </message>
    <message>
        <source>METAL_INSULATED_WIRE_OR_RUBBER_CABLE</source>
        <translation type="unfinished">Metal insulated wire or rubber cable</translation>
    </message>
    <message>
        <source>NETWORK_ANOMALY</source>
        <translation type="unfinished">Network error. Please try again later</translation>
    </message>
    <message>
        <source>NO_PICTURE_SELECTED</source>
        <translation type="unfinished">Image not selected</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_FAIL</source>
        <translation type="unfinished">Synchronizing to the device failed</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_SUCCESS</source>
        <translation type="unfinished">Synchronizing to the device succeeded</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_TO_DEVICE</source>
        <translation type="unfinished">Synchronize to the device</translation>
    </message>
    <message>
        <source>RRPORT_ATTRIBUTES_HAVE_BAD</source>
        <translation type="unfinished">Defect found</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_FAIL</source>
        <translation type="unfinished">Synchronizing the ledger catalog to the device failed</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_SUCCESS</source>
        <translation type="unfinished">Synchronizing the ledger catalog to the device succeeded</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATABASE_OPEN_FAIL</source>
        <translation type="unfinished">Failed to open database file!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATA_FOLDER_READ_ONLY</source>
        <translation type="unfinished">Settings cannot be saved: the data folder %1 is read-only.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_INVALID_FILE</source>
        <translation type="unfinished">Drag an invalid file, please select an infrared picture or video file!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_MORE_FILES</source>
        <translation type="unfinished">Currently only supports dragging a single file...</translation>
    </message>
    <message>
        <source>THREE_DIMEN_FAIL_TIP</source>
        <translation type="unfinished">Failed to build the 3D view!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_RESER_PERSPECTIVE</source>
        <translation type="unfinished">Reset view</translation>
    </message>
    <message>
        <source>THREE_DIMEN_SAVE_FAIL_TIP</source>
        <translation type="unfinished">The 3D picture could not be saved!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_TIP_TEXT</source>
        <translation type="unfinished">Drag with the right mouse button to turn the view; use the wheel to zoom</translation>
    </message>
    <message>
        <source>THUMBNAIL_BAR_TITLE_TEXT</source>
        <translation type="unfinished">Thumbnails</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_MONTH</source>
        <translation type="unfinished">Last month</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_WEEK</source>
        <translation type="unfinished">Last week</translation>
    </message>
    <message>
        <source>TIME_LAST_THREE_MONTH</source>
        <translation type="unfinished">Last three months</translation>
    </message>
    <message>
        <source>TITLE_SELECT_STANDING</source>
        <translation type="unfinished">Select ledger</translation>
    </message>
    <message>
        <source>TITLE_STANDING_NAME</source>
        <translation type="unfinished">Ledger name</translation>
    </message>
</context>
</TS>
