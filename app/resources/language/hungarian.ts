<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>QObject</name>
    <message>
        <source>CLOUD_FOLDER_NAME</source>
        <translation>Mappa neve:</translation>
    </message>
    <message>
        <source>CLOUD_MY_FILE</source>
        <translation>Felhőbeli fájljaim</translation>
    </message>
    <message>
        <source>CLOUD_PLEASE_ENTER</source>
        <translation>Adja meg...</translation>
    </message>
    <message>
        <source>CLOUD_SURPLUS</source>
        <translation>Fennmaradó</translation>
    </message>
    <message>
        <source>CLOUD_TASK_STANDING_MANAGER</source>
        <translation>Felhő</translation>
    </message>
    <message>
        <source>CLOUD_TOTAL</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>CLOUD_DOWNLOAD_FOLDER_FAILED</source>
        <translation>A(z) %1 letöltési mappa nem hozható létre.</translation>
    </message>
    <message>
        <source>CLOUD_FILE_DOWNLOAD_COMPLETE</source>
        <translation>A letöltés befejeződött</translation>
    </message>
    <message>
        <source>CLOUD_FILE_HANDLE</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MANAGER</source>
        <translation>Felhőbeli fájlok kezelése</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TITLE</source>
        <translation>Fájl áthelyezése ide</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TO</source>
        <translation>Áthelyezés ide</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EMPTY</source>
        <translation>Nem lehet üres</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EXISTS</source>
        <translation>Ez a név már létezik</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SELECT_FOLDER</source>
        <translation>Válasszon mappát:</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SIZE</source>
        <translation>Teljes méret</translation>
    </message>
    <message>
        <source>CLOUD_FILE_TYPE</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>CLOUD_FILE_UPDATE_TIME</source>
        <translation>Frissítés ideje</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_FILE</source>
        <translation>Fájlok importálása a felhőből</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_LAST_DEVICE</source>
        <translation>Legutóbb használt eszköz</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_TIME</source>
        <translation>Időszak kiválasztása</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_DEVICE</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME</source>
        <translation>Bejelentkezés ideje</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_MAC</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>DOWNLOAD_EXCEL_TEMPLATE</source>
        <translation>Excel-sablonok letöltése</translation>
    </message>
    <message>
        <source>DOWNLOAD_STANDING_SUCCESS</source>
        <translation>A nyilvántartás letöltve</translation>
    </message>
    <message>
        <source>DOWNLOAD_TASK_SUCCESS</source>
        <translation>A feladat letöltve</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_ERROR</source>
        <translation>A sablon letöltése sikertelen</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_SUCCESS</source>
        <translation>A sablon letöltve</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_IMAGE</source>
        <translation>Kép tulajdonságai</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_VIDEO</source>
        <translation>Videó tulajdonságai</translation>
    </message>
    <message>
        <source>FILE_RENAME</source>
        <translation>Fájl átnevezése</translation>
    </message>
    <message>
        <source>FILE_RENAME_TIPS</source>
        <translation>A fájlnév nem lehet üres, és nem tartalmazhat különleges karaktereket!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_BATCH_ANALYSE</source>
        <translation>Kötegelt elemzés</translation>
    </message>
    <message>
        <source>FILE_MANAGER_CLOUD_INPUT</source>
        <translation>Importálás a felhőből</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FAIL</source>
        <translation>Ezeket a fájlokat nem sikerült törölni:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FOLDER</source>
        <translation>Album törlése</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_TIPS</source>
        <translation>Biztosan törli a kijelölt fájlokat?</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_FINISHED</source>
        <translation>A letöltés befejeződött: összesen %1 fájl, ebből %2 sikeresen letöltve!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_WRITE_FAIL</source>
        <translation>Egy letöltést nem sikerült a(z) %1 mappába írni, ezért nem maradt meg. Ellenőrizze, hogy van-e hely a lemezen, és írható-e a mappa.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FILE_RENAME</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FIRST_SETUP_TIPS</source>
        <translation>Először adjon hozzá egy infravörös képeket tartalmazó mappát</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_INPUT</source>
        <translation>Mappa importálása</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_MANAGER</source>
        <translation>Albumok kezelése</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FTP_LIST_FAIL</source>
        <translation>Az eszköz fájllistája nem olvasható be: %1</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL</source>
        <translation>Összesen %1 fájl, %2 kijelölve</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NAME</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_FOLDER</source>
        <translation>Új album</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_SUB_FOLDER</source>
        <translation>Új almappa</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NOTE_SAVE_FAIL</source>
        <translation>A szöveges jegyzet mentése sikertelen:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_OPEN_FOLDER</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>FILE_MANAGER_QUICK_REPORT</source>
        <translation>Gyorsjelentés</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_COMPANION_FAIL</source>
        <translation>A látható képet nem sikerült az infravörös képpel együtt átnevezni; ezek a nevek most eltérnek:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FAIL</source>
        <translation>Ezeket a fájlokat nem sikerült átnevezni:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FOLDER</source>
        <translation>Album átnevezése</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT</source>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT_TIPS</source>
        <translation>Először válasszon ki egy fájlt</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_LIST</source>
        <translation>Lista nézet</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_THUMB</source>
        <translation>Miniatűrök</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SMART_ANALYSE</source>
        <translation>Intelligens elemzés</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_COLLECT</source>
        <translation>Kedvencek</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_CTIME</source>
        <translation>Módosítás ideje</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_DEVICE</source>
        <translation>Eszköztípus</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_NAME</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_PTIME</source>
        <translation>Felvétel ideje</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_SIZE</source>
        <translation>Fájlméret</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SPACE_INPUT</source>
        <translation>Vezeték nélküli importálás</translation>
    </message>
    <message>
        <source>FILE_MANAGER_VOICE_NOTE_WRITE_FAIL</source>
        <translation>A hangjegyzetet nem sikerült a(z) %1 mappába írni, ezért nem játszható le. Ellenőrizze, hogy van-e hely a lemezen, és írható-e a mappa.</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_AREA_DIMMING</source>
        <translation>Terület sötétítése</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_ALL</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_SELECT</source>
        <translation>Kijelöltek törlése</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_DLINE</source>
        <translation>Hőmérséklet-különbség vonal</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_ELLIPSE</source>
        <translation>Ellipszis</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POINT</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POLYGON</source>
        <translation>Sokszög</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_RECT</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_SLINE</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_DIAGONAL</source>
        <translation>Átlós tükrözés</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_HORIZONTAL</source>
        <translation>Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_VERTICALLY</source>
        <translation>Függőleges tükrözés</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_COLLECT</source>
        <translation>Kedvenc</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_SELECT</source>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_RESET_SIZE</source>
        <translation>Eredeti méret</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_STROKE_TOOL</source>
        <translation>Automatikus kontúr</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE</source>
        <translation>Háromfázisú</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_A</source>
        <translation>A fázis</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_B</source>
        <translation>B fázis</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_C</source>
        <translation>C fázis</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_LEFT</source>
        <translation>Forgatás balra</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_RIGHT</source>
        <translation>Forgatás jobbra</translation>
    </message>
    <message>
        <source>HELP_PAGE_BACKGROUND_DOWNLOAD</source>
        <translation>Háttérben</translation>
    </message>
    <message>
        <source>HELP_PAGE_CHECK_TIP</source>
        <translation>Várjon, frissítések keresése folyamatban</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOADING_UPDATE</source>
        <translation>Frissítés letöltése</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_DATA</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_WRITE_FAIL</source>
        <translation>A frissítést nem sikerült a(z) %1 mappába írni. Ellenőrizze, hogy van-e hely a lemezen, és írható-e a mappa.</translation>
    </message>
    <message>
        <source>HELP_PAGE_ITREATION_INSTRUCTION</source>
        <translation>Változások</translation>
    </message>
    <message>
        <source>HELP_PAGE_LATEST_VERSION</source>
        <translation>A legújabb verzió van telepítve</translation>
    </message>
    <message>
        <source>HELP_PAGE_LOCAL_SYSTEM_VERSION</source>
        <translation>Operációs rendszer</translation>
    </message>
    <message>
        <source>HELP_PAGE_MONITOR_RESOLUTION</source>
        <translation>Képernyő</translation>
    </message>
    <message>
        <source>HELP_PAGE_NEW_VERSION</source>
        <translation>Új verzió</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOW_VERSION</source>
        <translation>Jelenlegi verzió</translation>
    </message>
    <message>
        <source>HELP_PAGE_OPEN_LINK</source>
        <translation>Hivatkozás megnyitása</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_ADDRESS</source>
        <translation>Szoftver címe</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_LANGUAGE</source>
        <translation>Szoftver nyelve</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_VERSION</source>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_CHECK</source>
        <translation>Frissítések keresése indításkor</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_NOW</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>HELP_PAGE_SYSTEM_LANGUAGE</source>
        <translation>Rendszer nyelve</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CHECK</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CLOSE</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_DOWNLOAD</source>
        <translation>Letöltés és telepítés</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_IGNORE</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_OPERATE</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_TITLE</source>
        <translation>Verziófrissítés</translation>
    </message>
    <message>
        <source>HELP_PAGE_USER_MANUAL</source>
        <translation>Használati útmutató</translation>
    </message>
    <message>
        <source>HELP_PAGE_VERSION_UPDATE</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_FILE</source>
        <translation>A képfájl nem található!</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_SAVE_FILE</source>
        <translation>A mentendő fájl nem található!</translation>
    </message>
    <message>
        <source>IMAGE_HISTOGRAM_OBJECT_INVALID</source>
        <translation>Ehhez az elemzési objektumhoz nem érhető el hisztogram!</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND</source>
        <translation>Hőmérséklet-trend</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND_ANALYSIS</source>
        <translation>Hőmérséklet-trend elemzése</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_CUSTOM_MODE</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR1</source>
        <translation>Túl sok importált kép, importálja újra!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR2</source>
        <translation>Túl sok kép van a mappában, az importálás nem lehetséges!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_IMAGE_TREND</source>
        <translation>Trenddiagram</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_PANORAMA</source>
        <translation>Panorámakép</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT</source>
        <translation>Képek összefűzése</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS</source>
        <translation>Javaslat: a szomszédos képterületek átfedése ≥30%, lehetőleg panorámafelvétellel.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_MODE</source>
        <translation>Mód</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_PRECISE_MODE</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_REBUILD_IMAGE</source>
        <translation>Rekonstrukció</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_RECENT_FILE_INPUT</source>
        <translation>Legutóbb importált fájlok</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SUPER_REBUILD</source>
        <translation>Szuperfelbontás</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR</source>
        <translation>Először töltsön be egy érvényes képet</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR</source>
        <translation>A kép megnyitása sikertelen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR</source>
        <translation>Először rekonstruáljon egy érvényes képet</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SAVE_WRITE_FAIL</source>
        <translation>A kép nem írható ide: %1. Ellenőrizze, hogy van-e hely a lemezen, és írható-e a mappa.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1</source>
        <translation>A képtípusok eltérnek</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2</source>
        <translation>A képfelbontások eltérnek</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3</source>
        <translation>A hőmérsékleti adatok lekérése sikertelen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4</source>
        <translation>Az Y16 adatok lekérése sikertelen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5</source>
        <translation>Az összefűzés sikertelen! Válasszon összefűzhető képeket</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL</source>
        <translation>Az összefűzés sikertelen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR</source>
        <translation>Először fűzze össze sikeresen a képeket</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR</source>
        <translation>Először jelölje be a görbe típusát</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_FAIL</source>
        <translation>A hőmérséklet-trend nem exportálható!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1</source>
        <translation>Először válasszon ki egy képet</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2</source>
        <translation>Válasszon ki legalább két képet</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4</source>
        <translation>Azonos dátumnál nem készíthető időbeli trend; az alapértelmezett trenddiagramra váltottunk. Ellenőrizze!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_WRITE_FAIL</source>
        <translation>A hőmérséklet-trendet nem sikerült a(z) %1 mappába írni. Ellenőrizze, hogy van-e hely a lemezen, és írható-e a mappa.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_ANALYSE</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_DATE_SORE</source>
        <translation>Időrend</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AMBER_TYPE</source>
        <translation>Borostyán</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_BATCH</source>
        <translation>Kötegelt elemzés beállításai</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_OBJECT</source>
        <translation>Elemzési objektum beállítása</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ARCTIC_TYPE</source>
        <translation>Sarkvidék</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES</source>
        <translation>Hangjegyzet</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BATCH_FIRST_PICTURES</source>
        <translation>A kötegelt elemzés egyszerre %1 képet mutat: a kijelölt %2 közül az első %1 nyitva van, a többi nem.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLACK_HOT</source>
        <translation>Fekete meleg</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLUE_HOT</source>
        <translation>Kék meleg</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BODY_DRT</source>
        <translation>Emberi test</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CANCEL_COLLECT</source>
        <translation>Eltávolítva a kedvencek közül</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLLECT_SUCCESS</source>
        <translation>Hozzáadva a kedvencekhez</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_NEW_PALETTE</source>
        <translation>Egyéni paletta</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE</source>
        <translation>Egyéni 5</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR</source>
        <translation>Egyéni 4</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ONE</source>
        <translation>Egyéni 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_SAVE_FAIL</source>
        <translation>A palettákat nem sikerült menteni ide: %1 (megtelt a lemez?). Ebben az ablakban maradnak: erősítse meg újra, vagy vonja vissza.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_THREE</source>
        <translation>Egyéni 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE</source>
        <translation>Egyéni paletták (legfeljebb 5)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TWO</source>
        <translation>Egyéni 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_DIAGRAM</source>
        <translation>Hőm. görbe</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_HISTOGRAM</source>
        <translation>Hisztogram</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DEFINE_TYPE</source>
        <translation>Egyéni paletta</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DIAGRAM_ERROR</source>
        <translation>Először válasszon ki egy vonal típusú elemzési objektumot!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DATA</source>
        <translation>Adatexport</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_REPORT</source>
        <translation>Jelentés exportálása</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FROM_IMAGE</source>
        <translation>A képből</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FULL_TEMP_MATRIX</source>
        <translation>Hőmérsékletmátrix (teljes kép)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_GREEN_HOT</source>
        <translation>Zöld meleg</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HIGH_LIGHT</source>
        <translation>Kiemelés</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HISTOGRAM_ERROR</source>
        <translation>Először válasszon ki egy terület típusú elemzési objektumot!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HOT_IRON</source>
        <translation>Izzó vas</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ICE_FIRE</source>
        <translation>Jég és tűz</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_FUSION</source>
        <translation>Képfúzió</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_INPUT</source>
        <translation>JPG importálása</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVE</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVEAS</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IN_LIST</source>
        <translation>A listában</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IRON_RED</source>
        <translation>Vasvörös</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_ABOVE</source>
        <translation>A felső küszöb felett</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BELOW</source>
        <translation>Az alsó küszöb alatt</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BETWEEN</source>
        <translation>A küszöbök között</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_DUAL</source>
        <translation>A küszöbök felett és alatt</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_NONE</source>
        <translation>Nincs izoterma</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ITEM_ALTITUDE</source>
        <translation>Tengerszint feletti magasság</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_LAVA_TYPE</source>
        <translation>Láva</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_CARE</source>
        <translation>Orvosi</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ONE</source>
        <translation>Orvosi 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_TWO</source>
        <translation>Orvosi 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ZERO</source>
        <translation>Orvosi 0</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_AVERAGE</source>
        <translation>Név + átl.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_HIGH</source>
        <translation>Név + max.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_LOW</source>
        <translation>Név + min.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NO_OBJECT</source>
        <translation>Először adjon hozzá egy elemzési objektumot!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OBJECT_DATA</source>
        <translation>Elemzési objektumok adatai</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_FAIL</source>
        <translation>A kép megnyitása sikertelen!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POINT_DESCRIPTION</source>
        <translation>Képillesztés leírása:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES</source>
        <translation>Helyjegyzet</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_CONTRAST</source>
        <translation>Szivárvány kontraszt</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_ONE</source>
        <translation>Szivárvány 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_THREE</source>
        <translation>Szivárvány 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TWO</source>
        <translation>Szivárvány 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TYPE</source>
        <translation>Szivárvány</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RECT_TEMP_MATRIX</source>
        <translation>Hőmérsékletmátrix (terület)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RED_HOT</source>
        <translation>Vörös meleg</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RESET</source>
        <translation>Ismét</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_REVERSE_ICE_FIRE</source>
        <translation>Tűz és jég</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVING</source>
        <translation>Mentés...</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SCALE_HIDE</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SELECT_PALETTE</source>
        <translation>Paletta kiválasztása</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SEPIA_TYPE</source>
        <translation>Szépia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_AVERAGE</source>
        <translation>Átl.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_HIGH</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_LOW</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_NAME</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_STEPS_TYPE</source>
        <translation>Lépcsők</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEMPER_LINE</source>
        <translation>Hőmérsékletvonal</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEXT_NOTES</source>
        <translation>Szöveges jegyzet</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_THREED_MODE</source>
        <translation>3D nézet</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TIEM_POSITION</source>
        <translation>Idő és hely</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_ONE</source>
        <translation>Árnyalat 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_THREE</source>
        <translation>Árnyalat 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TWO</source>
        <translation>Árnyalat 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TYPE</source>
        <translation>Árnyalat</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_VOICE_NOTE_WRITE_FAIL</source>
        <translation>A hangjegyzetet nem sikerült a(z) %1 mappába írni, ezért nem játszható le. Ellenőrizze, hogy van-e hely a lemezen, és írható-e a mappa.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WHITE_HOT</source>
        <translation>Fehér meleg</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WINTER_TYPE</source>
        <translation>Tél</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_APP_NEXT_PROCESS</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_IMAGE_TIP</source>
        <translation>Ez a kép nem használható fúzióhoz!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_WIZARD</source>
        <translation>Képfúziós varázsló</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_TIP</source>
        <translation>1. Kattintson egy pontra az infravörös képen. 2. Kattintson ugyanarra a pontra a látható képen. 3. Ismételje meg mindhárom pontra.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE</source>
        <translation>1. pont</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_THREE</source>
        <translation>3. pont</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TIP</source>
        <translation>Válassza ki a helyes pontot!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TWO</source>
        <translation>2. pont</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_FAIL</source>
        <translation>Néhány fájl nem írható. Ellenőrizze az exportálási mappát.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVE_FAIL</source>
        <translation>A kép mentése sikertelen. A módosítások megmaradnak.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_SAVE_FAIL_TIP</source>
        <translation>A fúziós kép mentése sikertelen!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_WARDNING_TIP</source>
        <translation>A képek nem írhatók felül!</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_LENS</source>
        <translation>Objektív</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_MARK</source>
        <translation>Jegyzetek</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_TITLE</source>
        <translation>Kép paraméterei</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_SN</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_TYPE</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_EMISS_TYPE</source>
        <translation>ε típusa</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_FILE_SIZE</source>
        <translation>Fájlméret</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_HIGH_TEMP_LENS</source>
        <translation>Magas hőm. objektív</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_IR_RESOLUTION</source>
        <translation>IR-felbontás</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_AREA</source>
        <translation>Mérési terület</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_RANGE</source>
        <translation>Tartomány</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MICRO_LENS</source>
        <translation>Makróobjektív</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MODIFY_TIME</source>
        <translation>Módosítva</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_SHOOT_TIME</source>
        <translation>Felvétel ideje</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_STANDARD_LENS</source>
        <translation>Normál objektív</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_TELELENS</source>
        <translation>Teleobjektív</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_VL_RESOLUTION</source>
        <translation>Látható felb.</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_WIDE_ANGLE_LENS</source>
        <translation>Nagy látószögű objektív</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_X2_TELELENS</source>
        <translation>2×-es teleobjektív</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_ATMOS_TRANSMISSIVITY</source>
        <translation>Légk. hőm.</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_EMISSIVITY</source>
        <translation>Emisszió</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_TITLE</source>
        <translation>Mérési paraméterek</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_FULL_DISTANCE</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_LIGHT_TRANSMISSIVITY</source>
        <translation>Opt. áteresztés</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_REFLECT_TEMPER</source>
        <translation>Visszav. hőm.</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_RELATIVE_HUMIDITY</source>
        <translation>Páratartalom</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_LEFT</source>
        <translation>Oszlop beszúrása balra</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_RIGHT</source>
        <translation>Oszlop beszúrása jobbra</translation>
    </message>
    <message>
        <source>INSERT_ROW_DOWN</source>
        <translation>Sor beszúrása alá</translation>
    </message>
    <message>
        <source>INSERT_ROW_UP</source>
        <translation>Sor beszúrása fölé</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_DATA_ANALYSIS</source>
        <translation>Adatelemzés</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL</source>
        <translation>Hiba szintje</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR</source>
        <translation>Üzemzavar</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH</source>
        <translation>Sürgős hiba</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW</source>
        <translation>Általános hiba</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID</source>
        <translation>Súlyos hiba</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NORMAL</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NOTHING</source>
        <translation>Nincs teendő</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT</source>
        <translation>Javaslat</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1</source>
        <translation>Ellenőrizze a berendezés belső csatlakozásait, és tervezzen feszültségmentes vizsgálatot</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2</source>
        <translation>Ellenőrizze a berendezés szigetelését, és tervezzen feszültségmentes vizsgálatot</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3</source>
        <translation>Ellenőrizze a berendezés testének túlmelegedését, és tervezzen feszültségmentes vizsgálatot</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4</source>
        <translation>Ellenőrizze a dielektromos veszteséget és a nedvesedést, és tervezzen feszültségmentes vizsgálatot</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5</source>
        <translation>Ellenőrizze, nincs-e rendellenes dielektromos veszteség, és mielőbb tervezzen feszültségmentes vizsgálatot</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6</source>
        <translation>Ellenőrizze a kompozit szigetelő öregedését, és szükség esetén cserélje ki</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1</source>
        <translation>Azonnal csökkentse a terhelést, vagy állítsa le karbantartásra</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2</source>
        <translation>Azonnal kapcsolja ki, és javítsa meg az érintkezőket</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3</source>
        <translation>Azonnal kapcsolja ki, és cserélje ki a biztosítót</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_4</source>
        <translation>Azonnal kapcsolja ki, és ellenőrizze a tekercselést</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5</source>
        <translation>Azonnal kapcsolja ki, és ellenőrizze a mágneses árnyékolást</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1</source>
        <translation>Fokozza a felügyeletet, és alkalmas időpontban tervezzen karbantartást</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2</source>
        <translation>Fokozottan felügyelje az érintkezőket, és alkalmas időpontban tervezzen karbantartást</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3</source>
        <translation>Fokozottan felügyelje a biztosítót, és alkalmas időpontban tervezzen karbantartást</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_4</source>
        <translation>Fokozottan felügyelje a tekercselés hőmérsékletét</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5</source>
        <translation>Fokozza a felügyeletet, és alkalmas időpontban ellenőrizze a szórt mágneses teret</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6</source>
        <translation>Mérje meg újra a szigetelőt, és ha az érték beigazolódik, cserélje ki</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1</source>
        <translation>Mielőbb tervezzen karbantartást</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2</source>
        <translation>Mielőbb javítsa meg az érintkezőket</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3</source>
        <translation>Mielőbb cserélje ki a biztosítót</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_4</source>
        <translation>Mielőbb ellenőrizze a tekercselést</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5</source>
        <translation>Mielőbb ellenőrizze a mágneses árnyékolást</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE</source>
        <translation>Hiba típusa</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_1</source>
        <translation>Rossz érintkezés</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_10</source>
        <translation>Kompozit szigetelő öregedése</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_11</source>
        <translation>Kábelvégelzáró melegedése</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_2</source>
        <translation>Belső csatlakozás hibája</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_3</source>
        <translation>Dielektromos veszteség okozta melegedés</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_4</source>
        <translation>Biztosító rossz érintkezése</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_5</source>
        <translation>Örvényáram okozta melegedés</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_6</source>
        <translation>Szórt mágneses tér okozta melegedés</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_7</source>
        <translation>Szigetelés túlmelegedése</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_8</source>
        <translation>Csökkent szigetelésű szigetelő</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_9</source>
        <translation>Átütött (nulla értékű) szigetelő</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT</source>
        <translation>Berendezés típusa</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1</source>
        <translation>Villamos berendezés és fém alkatrész csatlakozása</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10</source>
        <translation>Száraz fojtótekercs</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10_1</source>
        <translation>Tekercs</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11</source>
        <translation>Transzformátor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11_1</source>
        <translation>Tartály</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12</source>
        <translation>Villanymotor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_1</source>
        <translation>Állórész-tekercselés</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_2</source>
        <translation>Csapágy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13</source>
        <translation>Áramváltó</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_1</source>
        <translation>Belső csatlakozás</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_2</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14</source>
        <translation>Feszültségváltó</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14_1</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_15</source>
        <translation>Csatolókondenzátor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_16</source>
        <translation>Nagyfeszültségű átvezető</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_17</source>
        <translation>Cink-oxid túlfeszültség-levezető</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18</source>
        <translation>Szigetelő</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_1</source>
        <translation>Porcelán szigetelő</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_2</source>
        <translation>Kompozit szigetelő</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_19</source>
        <translation>Kábelvégelzáró</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1_1</source>
        <translation>Kötések és szorítók</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2</source>
        <translation>Fém alkatrészek csatlakozása</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_1</source>
        <translation>Kötések és szorítók</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_2</source>
        <translation>Feszítőszorító</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_3</source>
        <translation>Toldóhüvely</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_4</source>
        <translation>Javítóhüvely</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_5</source>
        <translation>Párhuzamos hornyú szorító</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_6</source>
        <translation>Áthidalószorító</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_7</source>
        <translation>T-szorító és készülékszorító</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3</source>
        <translation>Szakaszoló</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_1</source>
        <translation>Forgófej</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_2</source>
        <translation>Késes érintkező</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4</source>
        <translation>Fémvezető</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4_1</source>
        <translation>Vezető</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_5</source>
        <translation>Gyűjtősín</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6</source>
        <translation>Megszakító</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_1</source>
        <translation>Mozgó és álló érintkezők</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_2</source>
        <translation>Közbenső érintkező</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7</source>
        <translation>Fokozatkapcsoló</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_1</source>
        <translation>Érintkezők</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_2</source>
        <translation>Belső csatlakozás</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_3</source>
        <translation>Szigetelés</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8</source>
        <translation>Átvezető</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8_1</source>
        <translation>Átvezető feje</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9</source>
        <translation>Kondenzátor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9_1</source>
        <translation>Olvadóbetét</translation>
    </message>
    <message>
        <source>LEDGER_ADD_TASK</source>
        <translation>Feladat hozzáadása</translation>
    </message>
    <message>
        <source>LEDGER_ANALYSIS_OBJECTS_TWO_LEAST</source>
        <translation>Elemzési objektumok (legalább kettő)</translation>
    </message>
    <message>
        <source>LEDGER_AUTOTRACE</source>
        <translation>Automatikus kontúr</translation>
    </message>
    <message>
        <source>LEDGER_MODIFY_TASK</source>
        <translation>Feladat módosítása</translation>
    </message>
    <message>
        <source>LEDGER_NEW_TASK</source>
        <translation>Új feladat</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_LOCATION</source>
        <translation>Adja meg a feladat helyszínét...</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_NAME</source>
        <translation>Adja meg a feladat nevét</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_ALBUM</source>
        <translation>Válasszon albumot</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_TASK_TIPS</source>
        <translation>Feltöltés előtt válasszon feladatot!</translation>
    </message>
    <message>
        <source>LEDGER_SAVE_AND_CONTINUE</source>
        <translation>Mentés és folytatás</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_ALBUM</source>
        <translation>Kiválasztott album</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_DATE</source>
        <translation>Dátum kiválasztása</translation>
    </message>
    <message>
        <source>LEDGER_SYNC_UPLOAD_TASK</source>
        <translation>Feladatok szinkronizálása és feltöltése</translation>
    </message>
    <message>
        <source>LEDGER_TEMPLATE_WRITE_FAIL</source>
        <translation>A sablont nem sikerült a(z) %1 mappába írni. Ellenőrizze, hogy van-e hely a lemezen, és írható-e a mappa.</translation>
    </message>
    <message>
        <source>LEDGER_TITLE</source>
        <translation>Feladatok szinkronizálása</translation>
    </message>
    <message>
        <source>LEDGER_WAIT_SYNC_TASK</source>
        <translation>Szinkronizálandó feladatok</translation>
    </message>
    <message>
        <source>LEDGER_TASK_ALBUM_LIST</source>
        <translation>A feladat albumai</translation>
    </message>
    <message>
        <source>LEDGER_TASK_LOCATION</source>
        <translation>Feladat helyszíne</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME</source>
        <translation>Feladat neve</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME_REPEAT_TIPS</source>
        <translation>Ilyen nevű feladat már létezik, módosítsa a nevet!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_TIME</source>
        <translation>Feladat ideje</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_FAIL_TIPS</source>
        <translation>A feltöltés sikertelen, próbálja újra!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_SUCCESS_TIPS</source>
        <translation>A feltöltés sikerült!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR</source>
        <translation>Hibás felhasználónév vagy jelszó!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTO_LOGIN</source>
        <translation>Automatikus bejelentkezés</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT</source>
        <translation>Telefonszám vagy e-mail-cím</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_PASSWORD</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_LOGIN</source>
        <translation>Jelentkezzen be</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_REMEMBER_PASSWORD</source>
        <translation>Jelszó megjegyzése</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_TIME_OUT</source>
        <translation>Nem lehet csatlakozni a kiszolgálóhoz!</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_AVG_TEMPER</source>
        <translation>Átl. hőm.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_BAR_TITLE</source>
        <translation>Mérési eredmények</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_CENTER_TEMPER</source>
        <translation>Középponti hőm.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MAX_TEMPER</source>
        <translation>Max. hőm.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MIN_TEMPER</source>
        <translation>Min. hőm.</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_CHANGE_ACCOUNT</source>
        <translation>Fiókváltás</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_HELP</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGIN</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGOUT</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_SETTING</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>MENU_WINDOW_FILE_MANAGER</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ALGORITHM</source>
        <translation>Képjavítás</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ANALYSE</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>MENU_WINDOW_REPORT_EDIT</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>MENU_WINDOW_TASK_STANDING</source>
        <translation>Feladatok</translation>
    </message>
    <message>
        <source>MENU_WINDOW_VIDEO_ANALYSE</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>MOTOR_A_INSULATION_ALLOWABLE_105_TEMPERATURE</source>
        <translation>A szigetelési osztály, megengedett 105℃</translation>
    </message>
    <message>
        <source>MOTOR_B_INSULATION_ALLOWABLE_130_TEMPERATURE</source>
        <translation>B szigetelési osztály, megengedett 130℃</translation>
    </message>
    <message>
        <source>MOTOR_E_INSULATION_ALLOWABLE_120_TEMPERATURE</source>
        <translation>E szigetelési osztály, megengedett 120℃</translation>
    </message>
    <message>
        <source>MOTOR_F_INSULATION_ALLOWABLE_155_TEMPERATURE</source>
        <translation>F szigetelési osztály, megengedett 155℃</translation>
    </message>
    <message>
        <source>MOTOR_H_INSULATION_ALLOWABLE_180_TEMPERATURE</source>
        <translation>H szigetelési osztály, megengedett 180℃</translation>
    </message>
    <message>
        <source>NODE_ADD_AFTER</source>
        <translation>Csomópont hozzáadása utána</translation>
    </message>
    <message>
        <source>NODE_ADD_CHILD</source>
        <translation>Gyermek-csomópont hozzáadása</translation>
    </message>
    <message>
        <source>NODE_MOVE_DOWN</source>
        <translation>Lefelé</translation>
    </message>
    <message>
        <source>NODE_MOVE_UP</source>
        <translation>Felfelé</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ADHESIVE_TAPE</source>
        <translation>Ragasztószalag</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ALUMINUM</source>
        <translation>Alumínium</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ASPHALT</source>
        <translation>Aszfalt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_ALUMINUM</source>
        <translation>Fekete alumínium</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_PAPER</source>
        <translation>Fekete papír</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BRICK</source>
        <translation>Tégla</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CAST_IRON</source>
        <translation>Öntöttvas</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CONCRETE</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER</source>
        <translation>Réz</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER_OXIDE</source>
        <translation>Réz-oxid</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_GYPSUM</source>
        <translation>Gipsz</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PAINT</source>
        <translation>Festék</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PLASTIC</source>
        <translation>PVC</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_POLY_CARBONATE</source>
        <translation>Polikarbonát</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUBBER</source>
        <translation>Gumi</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUST</source>
        <translation>Rozsda</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SKIN</source>
        <translation>Emberi bőr</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SOIL</source>
        <translation>Talaj</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_STAINLESS_STEEL</source>
        <translation>Rozsdamentes</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WATER</source>
        <translation>Víz</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WOOD</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>PAGE_ARTICLE</source>
        <translation>tétel</translation>
    </message>
    <message>
        <source>PAGE_GO_TO</source>
        <translation>Ugrás</translation>
    </message>
    <message>
        <source>PAGE_PAGE</source>
        <translation>Oldal</translation>
    </message>
    <message>
        <source>PAGE_TOTAL</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>PUBLIC_ALL</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>PUBLIC_CLEAN</source>
        <translation>Ürítés</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_BLACK</source>
        <translation>Fekete</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_BLUE</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_CYAN</source>
        <translation>Ciánkék</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_GREEN</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_MAGENTA</source>
        <translation>Bíbor</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_ORANGE</source>
        <translation>Narancs</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_RED</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_SPRING_GREEN</source>
        <translation>Tavaszzöld</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_VIOLET</source>
        <translation>Ibolya</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_WHITE</source>
        <translation>Fehér</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_YELLOW</source>
        <translation>Sárga</translation>
    </message>
    <message>
        <source>PUBLIC_COPY</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>PUBLIC_END_DATE</source>
        <translation>Vég</translation>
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
        <translation>Excel importálása</translation>
    </message>
    <message>
        <source>PUBLIC_NEW_NAME</source>
        <translation>Új név</translation>
    </message>
    <message>
        <source>PUBLIC_NO_DATA</source>
        <translation>Nincs adat</translation>
    </message>
    <message>
        <source>PUBLIC_REAL_TIME</source>
        <translation>Tényleges idő</translation>
    </message>
    <message>
        <source>PUBLIC_RENAME</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>PUBLIC_SAVE_SUCCESS</source>
        <translation>Mentve</translation>
    </message>
    <message>
        <source>PUBLIC_SEARCH</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>PUBLIC_STANDING</source>
        <translation>Nyilvántartás</translation>
    </message>
    <message>
        <source>PUBLIC_START_DATE</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <source>PUBLIC_STATE</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>PUBLIC_STATE_SYNCHRONIZED</source>
        <translation>Szinkronizálva</translation>
    </message>
    <message>
        <source>PUBLIC_SYSTEM_TIME</source>
        <translation>Rendszeridő</translation>
    </message>
    <message>
        <source>PUBLIC_TASK</source>
        <translation>Feladat</translation>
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
        <translation>Teljes időtartam</translation>
    </message>
    <message>
        <source>PUBLIC_UNKNOW</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_AUTO</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLEAR</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLOSE</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_COLLAPSE</source>
        <translation>Összecsukás</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CONFIRM</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_EXPAND</source>
        <translation>Kibontás</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_HIDE</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_LAST_PROCESS</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MANUAL</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MAXIMIZE</source>
        <translation>Teljes méret</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MINIMIZE</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_OPEN</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_QUIT</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_RECOVER</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_REFRESH</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVE</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVEAS</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SELECT</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SHOW</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_TIPS</source>
        <translation>Tájékoztatás</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_UNSAVE</source>
        <translation>Ne mentse</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_AUTO_CUT</source>
        <translation>Vágás</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_COPYRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DELTA</source>
        <translation>Különbség</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DOWNLOAD</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_GENERATE_TIME</source>
        <translation>Létrehozás ideje</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_TIPS</source>
        <translation>Tájékoztatás</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_WARN</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MOUSE</source>
        <translation>Egér</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_OPEN_FILE_FAILED</source>
        <translation>Nem található program a megnyitáshoz. Hely: %1</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_POINT</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT_POINT_MOUSE</source>
        <translation>Téglalap + pont + egér</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RE_SELECTED</source>
        <translation>Újbóli kiválasztás</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SELECTED_ALL</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SERIAL_NUMBER</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Temp</source>
        <translation>Hőm.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Time</source>
        <translation>Idő</translation>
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
        <translation>A jelentéshez válasszon ki legalább egy képet!</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP</source>
        <translation>A jelentésnek csak egy oldala van, ezért nem törölhető</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP2</source>
        <translation>Biztosan törli az aktuális oldalt</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP3</source>
        <translation>Az új oldal felváltja a jelenlegi borítólapot. Folytatja?</translation>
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
        <translation>A korábbi jelentés nem nyitható meg!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING1</source>
        <translation>Ide csak infravörös kép szúrható be!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING2</source>
        <translation>A kép importálása nem sikerült!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING3</source>
        <translation>Az infravörös kép már nincs az eredeti helyén, ezért nem elemezhető újra!</translation>
    </message>
    <message>
        <source>REPORT_LOCAL_IMAGE</source>
        <translation>Helyi kép</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_SMART_ANALYZE</source>
        <translation>Az intelligens elemzés eredménye</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_TEXT_ELEMENT</source>
        <translation>Írja be a szöveget</translation>
    </message>
    <message>
        <source>REPORT_RECENT_SAVE_REPORT</source>
        <translation>Legutóbb mentett jelentések</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_NORMAL_DIFF</source>
        <translation>Rendellenes és normál különbsége</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_PHASE</source>
        <translation>Rendellenes fázis</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABS_TEMPERATURE</source>
        <translation>Abszolút hőmérséklet</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_FOOTER</source>
        <translation>Élőláb hozzáadása</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_HEADER</source>
        <translation>Élőfej hozzáadása</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_NUMBER</source>
        <translation>Oldalszám hozzáadása</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_CENTRE</source>
        <translation>Közép</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_LEFT</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_RIGHT</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ANALYZE_OBJECT</source>
        <translation>Elemzési objektum</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_A_PHASE</source>
        <translation>A fázis</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_BAD_SEVERITY</source>
        <translation>Hiba súlyossága</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_B_PHASE</source>
        <translation>B fázis</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CELL_SPAN</source>
        <translation>Cellák egyesítése</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CHART_PARAMS</source>
        <translation>Diagram paraméterei</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_COMPARED_OBJECTS</source>
        <translation>Összehasonlított objektumok</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_C_PHASE</source>
        <translation>C fázis</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYED_CONTENTS</source>
        <translation>Megjelenített tartalom</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYE_DATE_TIME</source>
        <translation>Dátum és idő megjelenítése</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ENV_TEMPERATURE</source>
        <translation>Környezeti hőmérséklet</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_HORIZEN_MARGIN</source>
        <translation>Vízszintes margó</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_PARAMS</source>
        <translation>Kép paraméterei</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE</source>
        <translation>Képtípus</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_IR</source>
        <translation>Infravörös</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL</source>
        <translation>Egyszerű kép</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_VL</source>
        <translation>Látható</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_INSERT_LOGO</source>
        <translation>Logó választása</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IS_BAD</source>
        <translation>Hibás</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DEFAULT</source>
        <translation>Alap logó</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DUMMY</source>
        <translation>Egyéni logó</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_POSITION</source>
        <translation>Logó helye</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_NAME</source>
        <translation>Mérés neve</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_OBJECT</source>
        <translation>Mért objektum</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_TEMPERATURE</source>
        <translation>Mért hőmérséklet</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_NORMAL_PHASE</source>
        <translation>Normál fázis</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_MARGIN</source>
        <translation>Oldalmargók</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_PARAMS</source>
        <translation>Oldal paraméterei</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATED_IMAGE</source>
        <translation>Kapcsolódó kép</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATIVE_DIFF</source>
        <translation>Relatív hőmérséklet-különbség</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SELECT_LOGO_PATH</source>
        <translation>Logófájl kiválasztása</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SETTINGS</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES</source>
        <translation>Cella tulajdonságai</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_COLUMNS</source>
        <translation>Oszlopok</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_PARAMS</source>
        <translation>Táblázat paraméterei</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_ROWS</source>
        <translation>Sorok</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE</source>
        <translation>Táblázattípus</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE</source>
        <translation>Összehasonlító táblázat</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPREHENSIVE</source>
        <translation>Átfogó vizsgálati táblázat</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECTION_TARGET</source>
        <translation>Vizsgált objektumok táblázata</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECT_THERMAL</source>
        <translation>Termográfiai vizsgálati táblázat</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL</source>
        <translation>Egyszerű táblázat</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT</source>
        <translation>Elemzési objektumok táblázata</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT_RISE</source>
        <translation>Hőmérséklet-emelkedési táblázat</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_PARAM</source>
        <translation>Paramétertáblázat</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_RELATIVE</source>
        <translation>Relatív hőmérséklet-különbség táblázat</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_SURFACE</source>
        <translation>Felületi hőmérséklet táblázat</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMPERATURE_DIFF</source>
        <translation>Hőmérséklet-különbség</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMP_TYPE</source>
        <translation>Hőmérséklet típusa</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_NORMAL</source>
        <translation>Egyszerű szöveg</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_PARAMS</source>
        <translation>Szöveg paraméterei</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_REMARK</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_TYPE</source>
        <translation>Szövegtípus</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_THERMAL_NUMBER</source>
        <translation>Hőkép száma</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_VERTICAL_MARGIN</source>
        <translation>Függőleges margó</translation>
    </message>
    <message>
        <source>REPORT_EDIT_ADD_TEMPLATE</source>
        <translation>Sablon hozzáadása</translation>
    </message>
    <message>
        <source>REPORT_EDIT_DELETE_SELECT</source>
        <translation>Kijelöltek törlése</translation>
    </message>
    <message>
        <source>REPORT_EDIT_FILE_INPUT</source>
        <translation>Fájlok importálása</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_ARROW</source>
        <translation>Nyíl beszúrása</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_IMAGE</source>
        <translation>Kép beszúrása</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TABLE</source>
        <translation>Táblázat beszúrása</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TEXT</source>
        <translation>Szöveg beszúrása</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NEW_REPORT</source>
        <translation>Új jelentés</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NO_DEFAULT_TEMPLATE</source>
        <translation>Nem található tartalomoldal-sablon, ezért nem hozható létre jelentés.</translation>
    </message>
    <message>
        <source>REPORT_EDIT_PRINT_REPORT</source>
        <translation>Jelentés nyomtatása</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVEAS_REPORT</source>
        <translation>Jelentés mentése másként</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVE_REPORT</source>
        <translation>Jelentés mentése</translation>
    </message>
    <message>
        <source>REPORT_PAGE_DELETE</source>
        <translation>Oldal törlése</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER</source>
        <translation>Élőláb</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER_ADD</source>
        <translation>Kattintson élőláb hozzáadásához</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER</source>
        <translation>Élőfej</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER_ADD</source>
        <translation>Kattintson élőfej hozzáadásához</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_DEFAULT</source>
        <translation>Új alapértelmezett oldal</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_LAST_TEMPLATE</source>
        <translation>Új oldal a legutóbbi sablonból</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_TEMPLATE</source>
        <translation>Új oldal sablonból</translation>
    </message>
    <message>
        <source>REPORT_PAGE_ZOOM_IN</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>REPORT_PAGE_ZOOM_OUT</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP</source>
        <translation>Menti a(z) „%1” módosításait?</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP2</source>
        <translation>A jelentés mentése sikerült!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP3</source>
        <translation>A jelentés mentése nem sikerült!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP4</source>
        <translation>A jelentés mentése nem sikerült! Az elérési út és a fájlnév nem tartalmazhat szóközt!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP5</source>
        <translation>A fájlt egy másik program használja. Zárja be, és próbálja újra!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_WRITE_FAIL</source>
        <translation>A jelentést nem sikerült a(z) %1 mappába írni. Ellenőrizze, hogy van-e hely a lemezen, és írható-e a mappa.</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_COMPARE</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_COMPREHENSIVE</source>
        <translation>Átfogó vizsgálat</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_THERMAL</source>
        <translation>Termográfiai vizsgálat</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NORMAL</source>
        <translation>Táblázat</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NOTES</source>
        <translation>Megjegyzések</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_OBJECT</source>
        <translation>Elemzési objektumok</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_PARAM</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_RELATIVE</source>
        <translation>Relatív hőmérséklet-különbség</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_SURFACE</source>
        <translation>Felületi hőmérséklet</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_CONTENT</source>
        <translation>Tartalomoldal hozzáadása</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_COVER</source>
        <translation>Fedőlap hozzáadása</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_PAGE_QUANTITY</source>
        <translation>Hozzáadandó oldalak száma</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_CONTENT_PAGE</source>
        <translation>Tartalomoldal</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_PAGE</source>
        <translation>Fedőlap</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_TITLE</source>
        <translation>Infravörös vizsgálati jelentés</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DEFAULT</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_PAGE</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_QUESTION</source>
        <translation>Biztosan törli ezt a sablont?</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT</source>
        <translation>Sablon exportálása</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT_WARNING</source>
        <translation>A sablon exportálása sikertelen!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT</source>
        <translation>Sablon importálása</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_EXISTS</source>
        <translation>Ez a sablon már importálva van; semmi sem lett hozzáadva.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_WARNING</source>
        <translation>A sablon importálása sikertelen!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_MANAGE</source>
        <translation>Sablonok kezelése</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SELECT</source>
        <translation>Sablon kiválasztása</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SET_DEFAULT</source>
        <translation>Beállítás alapértelmezettként</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING1</source>
        <translation>Az aktuális oldal infravörös képeket tartalmaz, nem lehet fedőlap!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING2</source>
        <translation>Az aktuális oldal nem tartalmaz infravörös képet, nem lehet tartalomoldal!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING3</source>
        <translation>Beépített sablon nem törölhető!</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_IMAGE</source>
        <translation>Tartalomképek</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_PAGE</source>
        <translation>Tartalomoldal</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_COVER_PAGE</source>
        <translation>Fedőlap</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_FINISHED_TIPS</source>
        <translation>A jelentés exportálása megtörtént. Megnyitja?</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE</source>
        <translation>További exportálás</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE_OVERWRITE</source>
        <translation>Ezek a jelentések már léteznek. Lecseréli őket?</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE_RESULT</source>
        <translation>%2 jelentésből %1 exportálva. Ezeket nem sikerült írni:</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_DEFAULT_POS</source>
        <translation>Elemzési objektumok alapértelmezett helye</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_LINE_CUROUS</source>
        <translation>Vonal típusú elemzési objektumok kurzora</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW</source>
        <translation>Elemzési objektumok koordinátáinak megjelenítése</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CHOOSE_FILE</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_COLOR</source>
        <translation>Kurzor színe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_INFO</source>
        <translation>Kurzoradatok</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE</source>
        <translation>Mappa törlésekor a helyi fájlok törlése is</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING</source>
        <translation>Távolság mértékegysége</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_FILE</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING</source>
        <translation>Személyes beállítások exportálása</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_COLOR</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_SIZE</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_GLOBAL_CUROUS</source>
        <translation>Közös skála</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM</source>
        <translation>Visszavonási lépések</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING</source>
        <translation>Személyes beállítások importálása</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_LANGUAGE_SETTING</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ONEKEY_RECOVER</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PIC_CUROUS</source>
        <translation>Kép skálája</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING</source>
        <translation>Hőmérséklet pontossága</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING</source>
        <translation>Gyári beállítások visszaállítása</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SETTING</source>
        <translation>Személyes beállítások</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE</source>
        <translation>Rendszer nyelve</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_PARAM</source>
        <translation>Rendszerparaméterek</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_UNIT</source>
        <translation>Mértékegységek</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING</source>
        <translation>Hőmérséklet mértékegysége</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_CODE</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_INCH</source>
        <translation>Hüvelyk</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_METER</source>
        <translation>Méter</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ</source>
        <translation>Több objektum kijelölése</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CUSTOM_DELETE</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_DEACTIVE</source>
        <translation>Billentyűparancsok tiltása (újraindításig)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU</source>
        <translation>Menüsor</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME</source>
        <translation>Funkciócsoport</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR</source>
        <translation>Kép eszköztára</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR</source>
        <translation>Jelentésszerkesztő sáv</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR</source>
        <translation>Videó eszköztára</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_NAME</source>
        <translation>Funkció</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NAME</source>
        <translation>Billentyűparancs</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS1</source>
        <translation>Kattintson egy billentyűparancsra, és nyomja meg az új billentyűkombinációt</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS2</source>
        <translation>Egy megjelölt billentyűparancs ütközik egy másikkal</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS</source>
        <translation>Kurzor kiválasztása</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_LINE</source>
        <translation>Vonal rajzolása</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_MARK</source>
        <translation>Háromfázisú jelölés</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_POINT</source>
        <translation>Pont rajzolása</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE</source>
        <translation>Eredeti méret</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING</source>
        <translation>Alapértékek</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ</source>
        <translation>Elemzési objektum beszúrása</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH</source>
        <translation>Diagram beszúrása</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM</source>
        <translation>Hisztogram beszúrása</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_SETTING</source>
        <translation>Billentyűparancsok</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME</source>
        <translation>Következő képkocka</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME</source>
        <translation>Előző képkocka</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME</source>
        <translation>Képkocka-ugrás</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE</source>
        <translation>Lejátszás / szünet</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_STOP</source>
        <translation>Felvétel leállítása</translation>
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
        <translation>Egérmutató</translation>
    </message>
    <message>
        <source>SETTING_PAGE_PALETTE_SAVE</source>
        <translation>Paletta</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT</source>
        <translation>Intelligens elemzési adatok automatikus betöltése</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_LOGO</source>
        <translation>Alapértelmezett logó</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_SETTING</source>
        <translation>Jelentés alapbeállításai</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DISTANCE</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EMISS</source>
        <translation>Emisszió</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE</source>
        <translation>Jelentés megnyitása exportálás után</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_OBJ_PARAM_INFO</source>
        <translation>Elemzési objektumok paraméterei</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DATE</source>
        <translation>Felvétel napja</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DEVTYPE</source>
        <translation>Eszköztípus</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_FILE_NAME</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_PARAM_INFO</source>
        <translation>Kép paraméterei</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_TIME</source>
        <translation>Felvétel ideje</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_DATE</source>
        <translation>Jelentés kelte</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_TIME</source>
        <translation>Jelentés ideje</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SAVE_FORMAT</source>
        <translation>Jelentés formátuma</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SETTING</source>
        <translation>Jelentésbeállítások</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_TEMP_DIFF_INFO</source>
        <translation>Elemzési objektumok feliratai</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_CUROUS_MAX_MIN</source>
        <translation>Max. + min.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_CELSIUS</source>
        <translation>Celsius-fok (℃)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_FAHRENHEIT</source>
        <translation>Fahrenheit-fok (℉)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_KELVIN</source>
        <translation>Kelvin (K)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_EXPORT_FAIL</source>
        <translation>A beállítások nem exportálhatók ide: %1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_EXPORT_SUCCESS</source>
        <translation>A beállítások exportálása megtörtént.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY</source>
        <translation>Biztosan visszaállítja a gyári beállításokat?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS</source>
        <translation>A gyári beállítások visszaállítva</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVING</source>
        <translation>Az adatok módosultak. Menti?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_SAVE_FAIL</source>
        <translation>A beállítások mentése sikertelen. Semmi sem változott.</translation>
    </message>
    <message>
        <source>STANDING_CHECK_NAME</source>
        <translation>Keresés nyilvántartásnév szerint</translation>
    </message>
    <message>
        <source>STANDING_CREATE_TASK</source>
        <translation>Feladat létrehozása</translation>
    </message>
    <message>
        <source>STANDING_DATA</source>
        <translation>Nyilvántartási adatok</translation>
    </message>
    <message>
        <source>STANDING_DETAIL</source>
        <translation>Részletek</translation>
    </message>
    <message>
        <source>STANDING_ERROR_MESSAGE</source>
        <translation>Az alapértelmezett nyilvántartás mappaszerkezete vagy tartalma hibás</translation>
    </message>
    <message>
        <source>STANDING_NAME</source>
        <translation>Nyilvántartás neve</translation>
    </message>
    <message>
        <source>STANDING_NAME_ERROR</source>
        <translation>A nyilvántartás neve nem lehet üres</translation>
    </message>
    <message>
        <source>STANDING_NAME_LABEL</source>
        <translation>Nyilvántartás neve:</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE</source>
        <translation>Nyilvántartás szerkezete</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE_SHEET</source>
        <translation>Táblázat</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE_TREE</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>TASK_ADDRESS</source>
        <translation>Feladat helyszíne:</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_FAIL</source>
        <translation>A feladatkatalógus szinkronizálása az eszközzel sikertelen</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_SUCCESS</source>
        <translation>A feladatkatalógus szinkronizálva az eszközzel</translation>
    </message>
    <message>
        <source>TASK_DATA</source>
        <translation>Feladatadatok</translation>
    </message>
    <message>
        <source>TASK_DEVICE_TYPE</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>TASK_EXPORT</source>
        <translation>Feladatok exportálása</translation>
    </message>
    <message>
        <source>TASK_EXPORT_WRITE_FAIL</source>
        <translation>A feladatokat nem sikerült a(z) %1 mappába írni. Ellenőrizze, hogy van-e hely a lemezen, és írható-e a mappa.</translation>
    </message>
    <message>
        <source>TASK_MY_TASK_LIST</source>
        <translation>Feladataim</translation>
    </message>
    <message>
        <source>TASK_NAME</source>
        <translation>Feladat neve:</translation>
    </message>
    <message>
        <source>TASK_PATROL_PERSON</source>
        <translation>Vizsgálatot végzők:</translation>
    </message>
    <message>
        <source>TASK_PLEASE_ENTER_KEY</source>
        <translation>Adja meg a kulcsszavakat</translation>
    </message>
    <message>
        <source>TASK_SYNC_TO_LOCAL</source>
        <translation>Szinkronizálás helyileg</translation>
    </message>
    <message>
        <source>TASK_TIME</source>
        <translation>Feladat ideje:</translation>
    </message>
    <message>
        <source>TEMPLATE_CIRCUIT_BREAKER</source>
        <translation>Megszakító</translation>
    </message>
    <message>
        <source>TEMPLATE_CITY</source>
        <translation>##Város</translation>
    </message>
    <message>
        <source>TEMPLATE_CONSERVATOR</source>
        <translation>Olajtágulási tartály</translation>
    </message>
    <message>
        <source>TEMPLATE_DISCONNECTOR</source>
        <translation>Szakaszoló</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_BUSHING</source>
        <translation>Nagyfeszültségű átvezető</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_TRANSFORMER</source>
        <translation>Nagyfeszültségű transzformátor</translation>
    </message>
    <message>
        <source>TEMPLATE_MAIN_TRANSFORMER</source>
        <translation>Főtranszformátor</translation>
    </message>
    <message>
        <source>TEMPLATE_MV_BUSHING</source>
        <translation>Középfeszültségű átvezető</translation>
    </message>
    <message>
        <source>TEMPLATE_RADIATOR</source>
        <translation>Radiátor</translation>
    </message>
    <message>
        <source>TEMPLATE_SUBSTATION</source>
        <translation>##550 kV-os alállomás</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_FOCUS</source>
        <translation>Autofókusz</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_SCREENSHOT</source>
        <translation>Automatikus felvétel</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_TYPE</source>
        <translation>Automatikus felvétel módja</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_BLACK_AND_WHITE_MODE</source>
        <translation>Fekete-fehér</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECTED_TIME</source>
        <translation>Kapcsolat időtartama</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_BREAK</source>
        <translation>A kapcsolat megszakadt, a kiszolgáló nem válaszol</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_DEVICE</source>
        <translation>Eszköz csatlakoztatása</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_FAILED</source>
        <translation>Nem sikerült csatlakozni az eszközhöz...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_NAME</source>
        <translation>Eszköz neve</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_TYPE</source>
        <translation>Csatlakozás módja</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTRAST_TEMPER</source>
        <translation>Összehasonlító hőmérséklet</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTROL_DEVICE</source>
        <translation>Eszközvezérlés</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CREATE_OBJECT</source>
        <translation>Először adjon hozzá egy elemzési objektumot!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_EXPORT_WRITE_FAIL</source>
        <translation>A görbéket nem sikerült a(z) %1 mappába írni. Ellenőrizze, hogy van-e hely a lemezen, és írható-e a mappa.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_RESET_AXIS</source>
        <translation>Tengelyek visszaállítása</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_SCROLL_LEFT</source>
        <translation>Görgetés balra</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_SCROLL_RIGHT</source>
        <translation>Görgetés jobbra</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_FUNCTION</source>
        <translation>Adatfunkciók</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_OBJECT_SELECT</source>
        <translation>Adatobjektumok kiválasztása</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_CONNECTED</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_DISCONNECT</source>
        <translation>Leválasztás</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_NOTCONNECTED</source>
        <translation>Nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_POS</source>
        <translation>Exportálás helye</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_TYPE</source>
        <translation>Exportálás típusa</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FAR_FOCUS</source>
        <translation>Távol</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_PROTECT_MODE</source>
        <translation>Alapszintű tűzvédelem</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_SCENE_MODE</source>
        <translation>Tűz</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FOCUS_CONTROL</source>
        <translation>Fókuszvezérlés</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FRAME_TYPE</source>
        <translation>Rögzített képkockás felvételi mód</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_ALARM</source>
        <translation>Magas hőm. riasztás</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_LOW_ALARM</source>
        <translation>Magas + alacsony hőm. riasztás</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_TEMPER</source>
        <translation>Magas hőm.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_COUNT</source>
        <translation>Felvételek száma</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_MODE</source>
        <translation>Képmód</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_ADDRESS</source>
        <translation>Érvénytelen IP-cím!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_VIDEO</source>
        <translation>Érvénytelen videóválasztás!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_ALARM</source>
        <translation>Alacsony hőm. riasztás</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_TEMPER</source>
        <translation>Alacsony hőm.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_COMPEN</source>
        <translation>Kézi kompenzáció</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SCENE</source>
        <translation>Jelenet</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SHUTTER</source>
        <translation>Zár</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MEAR_FOCUS</source>
        <translation>Közel</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_NO_ALARM</source>
        <translation>Nincs riasztás</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_CURVE</source>
        <translation>Elemzési objektumok hőm. görbéje</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_FULL</source>
        <translation>Az elemzési objektumok száma elérte a felső határt...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_NAME</source>
        <translation>Objektum neve</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TEMPER</source>
        <translation>Objektum hőmérséklete</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TYPE</source>
        <translation>Objektum típusa</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_DISTANCE</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_EMISSIVITY</source>
        <translation>Emissziós tényező</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_HUMIDITY</source>
        <translation>Páratartalom</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_BOTTOM</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_CENTER</source>
        <translation>Középen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_LEFT</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_RIGHT</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_TOP</source>
        <translation>Fent</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_RECORD</source>
        <translation>Felvétel megnyitása</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_VIDEO_FAILED</source>
        <translation>A felvételfájl megnyitása sikertelen...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_HUE</source>
        <translation>Színárnyalat</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_LIGHT</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_SATURATION</source>
        <translation>Telítettség</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PATH_BROWSER</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PAUSE_PLAYING</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_SPEED</source>
        <translation>Lejátszási sebesség</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FAILED</source>
        <translation>A felvétel nem indítható el. Ellenőrizze a mappát: %1</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FILE</source>
        <translation>Videófájl</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_SUCCESS</source>
        <translation>Felvétel mentve</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_WRITE_FAILED</source>
        <translation>A felvétel leállt: a fájljai nem írhatók tovább ide: %1 (megtelt a lemez?). Az addig felvett rész megmarad.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_REFLECT_TEMPER</source>
        <translation>Visszavert hőmérséklet</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SAVE_IMAGE</source>
        <translation>Kép mentése</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_FAILED</source>
        <translation>Az állókép készítése sikertelen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_PATH</source>
        <translation>Pillanatképek mentési helye</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_SUCCESS</source>
        <translation>Állókép mentve</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_WRITE_FAIL</source>
        <translation>A pillanatkép nem írható ki teljesen ide: %1 (megtelt a lemez?).</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SEARCH_RECUSE_MODE</source>
        <translation>Kutatás-mentés</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_ALL_OBJECT</source>
        <translation>Összes objektum kijelölése</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_OBJECT</source>
        <translation>Válasszon ki egy elemzési objektumot!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_HAXIS</source>
        <translation>Vízszintes tengely megjelenítése</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_POSITION</source>
        <translation>Megjelenítés helye</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_VAXIS</source>
        <translation>Függőleges tengely megjelenítése</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SPACE_TIME</source>
        <translation>Pillanatképek időköze</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STAND_MODE</source>
        <translation>Szabványos</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_CAPTURE</source>
        <translation>Felvétel indítása</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_PLAYING</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_RECORDING</source>
        <translation>Rögzítés indítása</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_TIME</source>
        <translation>Kezdés ideje</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_CAPTURE</source>
        <translation>Felvétel leállítása</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_RECORDING</source>
        <translation>Rögzítés leállítása</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_TIME</source>
        <translation>Befejezés ideje</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TAKE_PICTURE</source>
        <translation>Állókép</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_ALARM</source>
        <translation>Riasztás</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_CURVE</source>
        <translation>Hőmérsékletgörbe</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_THERMAL_DETECTION_MODE</source>
        <translation>Hőérzékelés</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TIME_SPACE</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_CUSTOM</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_STANDARD</source>
        <translation>Szabvány</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SECOND</source>
        <translation>mp</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SHEETS</source>
        <translation>db</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_PARAM</source>
        <translation>Videó paraméterei</translation>
    </message>
    <message>
        <source>ADD_STANDING</source>
        <translation>Nyilvántartás hozzáadása</translation>
    </message>
    <message>
        <source>CATALOG_SYNC_TO_DEVICE</source>
        <translation>Katalógus szinkronizálása az eszközzel</translation>
    </message>
    <message>
        <source>CATALOG_UPLOAD_CLOUD</source>
        <translation>Katalógus feltöltése a felhőbe</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_ELECTRICAL_EQUIPMENT_AND_METAL_COMPONENT</source>
        <translation>Villamos berendezés és fém alkatrész kötése</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_METAL_PART_METAL_PARTS</source>
        <translation>Fém alkatrészek kötése</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_COLUMN</source>
        <translation>Teljes oszlop törlése</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_ROW</source>
        <translation>Teljes sor törlése</translation>
    </message>
    <message>
        <source>DEVICE_TASK_STANDING_MANAGER</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_CONTENT_TIPS</source>
        <translation>Válassza ki a jelentés tartalmát</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_IMAGE_TIPS</source>
        <translation>Válassza ki a jelentés képeit</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_PATH_TIPS</source>
        <translation>Törli a(z) %1 mappát a teljes tartalmával együtt?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_REFUSED</source>
        <translation>Ez a mappa nem törölhető: %1</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_TIPS</source>
        <translation>Biztosan törli a kijelölt mappát?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_TIPS</source>
        <translation>Először válasszon ki egy mappát</translation>
    </message>
    <message>
        <source>FUSE</source>
        <translation>Biztosító</translation>
    </message>
    <message>
        <source>LOCAL_STANDING_MANAGER</source>
        <translation>Helyi nyilvántartások kezelése</translation>
    </message>
    <message>
        <source>LOCAL_TASK_MANAGER</source>
        <translation>Helyi feladatok kezelése</translation>
    </message>
    <message>
        <source>LOGOUT_DIALOG_TIPS</source>
        <translation>Kijelentkezik a jelenlegi fiókból?</translation>
    </message>
    <message>
        <source>METAL_INSULATED_WIRE_OR_RUBBER_CABLE</source>
        <translation>Szigetelt fémhuzal vagy gumikábel</translation>
    </message>
    <message>
        <source>NETWORK_ANOMALY</source>
        <translation>Hálózati hiba. Próbálja újra később</translation>
    </message>
    <message>
        <source>NO_PICTURE_SELECTED</source>
        <translation>Nincs kiválasztott kép</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_FAIL</source>
        <translation>A szinkronizálás az eszközzel sikertelen</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_SUCCESS</source>
        <translation>Szinkronizálva az eszközzel</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_TO_DEVICE</source>
        <translation>Szinkronizálás az eszközzel</translation>
    </message>
    <message>
        <source>RRPORT_ATTRIBUTES_HAVE_BAD</source>
        <translation>Hiba található</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_FAIL</source>
        <translation>A nyilvántartási katalógus szinkronizálása az eszközzel sikertelen</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_SUCCESS</source>
        <translation>A nyilvántartási katalógus szinkronizálva az eszközzel</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATABASE_OPEN_FAIL</source>
        <translation>Az adatbázisfájl megnyitása sikertelen!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATA_FOLDER_READ_ONLY</source>
        <translation>A beállítások nem menthetők: a(z) %1 adatmappa írásvédett.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_INVALID_FILE</source>
        <translation>Érvénytelen fájlt húzott ide, válasszon infravörös képet vagy videófájlt!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_MORE_FILES</source>
        <translation>Egyszerre csak egy fájl húzható ide...</translation>
    </message>
    <message>
        <source>THREE_DIMEN_FAIL_TIP</source>
        <translation>A 3D nézet létrehozása sikertelen!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_RESER_PERSPECTIVE</source>
        <translation>Nézet alaphelyzetbe</translation>
    </message>
    <message>
        <source>THREE_DIMEN_SAVE_FAIL_TIP</source>
        <translation>A 3D-kép mentése sikertelen!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_TIP_TEXT</source>
        <translation>Forgatás: húzás a jobb egérgombbal; nagyítás: görgő</translation>
    </message>
    <message>
        <source>THREE_DIMEN_WRITE_FAIL</source>
        <translation>A 3D képet nem sikerült a(z) %1 mappába írni. Ellenőrizze, hogy van-e hely a lemezen, és írható-e a mappa.</translation>
    </message>
    <message>
        <source>THUMBNAIL_BAR_TITLE_TEXT</source>
        <translation>Miniatűrök</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_MONTH</source>
        <translation>Előző hónap</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_WEEK</source>
        <translation>Előző hét</translation>
    </message>
    <message>
        <source>TIME_LAST_THREE_MONTH</source>
        <translation>Előző 3 hónap</translation>
    </message>
    <message>
        <source>TITLE_SELECT_STANDING</source>
        <translation>Nyilvántartás kiválasztása</translation>
    </message>
    <message>
        <source>TITLE_STANDING_NAME</source>
        <translation>Nyilvántartás neve</translation>
    </message>
</context>
</TS>
