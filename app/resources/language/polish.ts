<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QObject</name>
    <message>
        <source>CLOUD_FOLDER_NAME</source>
        <translation>Nazwa folderu:</translation>
    </message>
    <message>
        <source>CLOUD_MY_FILE</source>
        <translation>Moje pliki w chmurze</translation>
    </message>
    <message>
        <source>CLOUD_PLEASE_ENTER</source>
        <translation>Wprowadź...</translation>
    </message>
    <message>
        <source>CLOUD_SURPLUS</source>
        <translation>Pozostało</translation>
    </message>
    <message>
        <source>CLOUD_TASK_STANDING_MANAGER</source>
        <translation>Chmura</translation>
    </message>
    <message>
        <source>CLOUD_TOTAL</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>CLOUD_DOWNLOAD_FOLDER_FAILED</source>
        <translation>Nie można utworzyć folderu pobierania %1.</translation>
    </message>
    <message>
        <source>CLOUD_FILE_DOWNLOAD_COMPLETE</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>CLOUD_FILE_HANDLE</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MANAGER</source>
        <translation>Zarządzanie plikami w chmurze</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TITLE</source>
        <translation>Przenieś plik do</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TO</source>
        <translation>Przenieś do</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EMPTY</source>
        <translation>Pole nie może być puste</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EXISTS</source>
        <translation>Nazwa już istnieje</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SELECT_FOLDER</source>
        <translation>Wybierz folder:</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SIZE</source>
        <translation>Łączny rozmiar</translation>
    </message>
    <message>
        <source>CLOUD_FILE_TYPE</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>CLOUD_FILE_UPDATE_TIME</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_FILE</source>
        <translation>Importuj pliki z chmury</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_LAST_DEVICE</source>
        <translation>Ostatnio używane urządzenie</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_TIME</source>
        <translation>Wybierz okres</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_DEVICE</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME</source>
        <translation>Czas logowania</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_MAC</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>DOWNLOAD_EXCEL_TEMPLATE</source>
        <translation>Pobierz szablony Excel</translation>
    </message>
    <message>
        <source>DOWNLOAD_STANDING_SUCCESS</source>
        <translation>Rejestr pobrany</translation>
    </message>
    <message>
        <source>DOWNLOAD_TASK_SUCCESS</source>
        <translation>Zadanie pobrane</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_ERROR</source>
        <translation>Nie udało się pobrać szablonu</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_SUCCESS</source>
        <translation>Szablon pobrany</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_IMAGE</source>
        <translation>Właściwości obrazu</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_VIDEO</source>
        <translation>Właściwości wideo</translation>
    </message>
    <message>
        <source>FILE_RENAME</source>
        <translation>Zmień nazwę pliku</translation>
    </message>
    <message>
        <source>FILE_RENAME_TIPS</source>
        <translation>Nazwa pliku nie może być pusta ani zawierać znaków specjalnych!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_BATCH_ANALYSE</source>
        <translation>Analiza wsadowa</translation>
    </message>
    <message>
        <source>FILE_MANAGER_CLOUD_INPUT</source>
        <translation>Import z chmury</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FAIL</source>
        <translation>Nie można usunąć tych plików:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FOLDER</source>
        <translation>Usuń album</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_TIPS</source>
        <translation>Usunąć wybrane pliki?</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_FINISHED</source>
        <translation>Pobieranie zakończone: plików łącznie %1, pobrano pomyślnie %2!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_WRITE_FAIL</source>
        <translation>Nie można zapisać pobieranego pliku w %1, więc nie został zachowany. Sprawdź, czy na dysku jest miejsce i czy folder jest zapisywalny.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FILE_RENAME</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FIRST_SETUP_TIPS</source>
        <translation>Najpierw dodaj folder z obrazami termowizyjnymi</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_INPUT</source>
        <translation>Importuj folder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_MANAGER</source>
        <translation>Zarządzanie albumami</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FTP_LIST_FAIL</source>
        <translation>Nie można odczytać listy plików urządzenia: %1</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL</source>
        <translation>Plików łącznie: %1, wybrano: %2</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NAME</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_FOLDER</source>
        <translation>Nowy album</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_SUB_FOLDER</source>
        <translation>Nowy podfolder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NOTE_SAVE_FAIL</source>
        <translation>Nie można zapisać notatki tekstowej:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_OPEN_FOLDER</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>FILE_MANAGER_QUICK_REPORT</source>
        <translation>Szybki raport</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_COMPANION_FAIL</source>
        <translation>Nie można zmienić nazwy obrazu wizualnego razem z jego obrazem termowizyjnym; te nazwy są teraz różne:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FAIL</source>
        <translation>Nie można zmienić nazwy tych plików:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FOLDER</source>
        <translation>Zmień nazwę albumu</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT_TIPS</source>
        <translation>Najpierw wybierz plik</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_LIST</source>
        <translation>Widok listy</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_THUMB</source>
        <translation>Widok miniatur</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SMART_ANALYSE</source>
        <translation>Analiza inteligentna</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_COLLECT</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_CTIME</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_DEVICE</source>
        <translation>Model urządzenia</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_NAME</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_PTIME</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_SIZE</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SPACE_INPUT</source>
        <translation>Import bezprzewodowy</translation>
    </message>
    <message>
        <source>FILE_MANAGER_VOICE_NOTE_WRITE_FAIL</source>
        <translation>Nie można zapisać notatki głosowej w %1, więc nie zostanie odtworzona. Sprawdź, czy na dysku jest miejsce i czy folder jest zapisywalny.</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_AREA_DIMMING</source>
        <translation>Przyciemnienie obszaru</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_ALL</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_SELECT</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_DLINE</source>
        <translation>Linia różnicy temperatur</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_ELLIPSE</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POINT</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POLYGON</source>
        <translation>Wielokąt</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_RECT</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_SLINE</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_DIAGONAL</source>
        <translation>Odbij po przekątnej</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_HORIZONTAL</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_VERTICALLY</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_COLLECT</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_SELECT</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_RESET_SIZE</source>
        <translation>Rozmiar oryginalny</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_STROKE_TOOL</source>
        <translation>Kontur automatyczny</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE</source>
        <translation>Trójfazowy</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_A</source>
        <translation>Faza A</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_B</source>
        <translation>Faza B</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_C</source>
        <translation>Faza C</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_LEFT</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_RIGHT</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>HELP_PAGE_BACKGROUND_DOWNLOAD</source>
        <translation>Pobieraj w tle</translation>
    </message>
    <message>
        <source>HELP_PAGE_CHECK_TIP</source>
        <translation>Trwa wyszukiwanie aktualizacji, czekaj</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOADING_UPDATE</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_DATA</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_WRITE_FAIL</source>
        <translation>Nie można zapisać aktualizacji w %1. Sprawdź, czy na dysku jest miejsce i czy folder jest zapisywalny.</translation>
    </message>
    <message>
        <source>HELP_PAGE_ITREATION_INSTRUCTION</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>HELP_PAGE_LATEST_VERSION</source>
        <translation>Masz najnowszą wersję</translation>
    </message>
    <message>
        <source>HELP_PAGE_LOCAL_SYSTEM_VERSION</source>
        <translation>System lokalny</translation>
    </message>
    <message>
        <source>HELP_PAGE_MONITOR_RESOLUTION</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>HELP_PAGE_NEW_VERSION</source>
        <translation>Nowa wersja</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOW_VERSION</source>
        <translation>Bieżąca wersja</translation>
    </message>
    <message>
        <source>HELP_PAGE_OPEN_LINK</source>
        <translation>Otwórz łącze</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_ADDRESS</source>
        <translation>Lokalizacja programu</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_LANGUAGE</source>
        <translation>Język programu</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_VERSION</source>
        <translation>Wersja programu</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_CHECK</source>
        <translation>Szukaj aktualizacji przy uruchomieniu</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_NOW</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>HELP_PAGE_SYSTEM_LANGUAGE</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CHECK</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CLOSE</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_DOWNLOAD</source>
        <translation>Pobierz i zainstaluj</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_IGNORE</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_OPERATE</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_TITLE</source>
        <translation>Aktualizacja wersji</translation>
    </message>
    <message>
        <source>HELP_PAGE_USER_MANUAL</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>HELP_PAGE_VERSION_UPDATE</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_FILE</source>
        <translation>Nie znaleziono pliku obrazu!</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_SAVE_FILE</source>
        <translation>Nie znaleziono pliku do zapisania!</translation>
    </message>
    <message>
        <source>IMAGE_HISTOGRAM_OBJECT_INVALID</source>
        <translation>Histogram nie jest dostępny dla tego obiektu analizy!</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND</source>
        <translation>Trend temperatury</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND_ANALYSIS</source>
        <translation>Analiza trendu temperatury</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_CUSTOM_MODE</source>
        <translation>Ogólny</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR1</source>
        <translation>Za dużo zaimportowanych obrazów, zaimportuj ponownie!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR2</source>
        <translation>Za dużo obrazów w folderze, import niemożliwy!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_IMAGE_TREND</source>
        <translation>Utwórz wykres trendu</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_PANORAMA</source>
        <translation>Utwórz panoramę</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT</source>
        <translation>Łączenie obrazów</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS</source>
        <translation>Zalecenie: nakładanie się sąsiednich obszarów obrazu ≥30%, najlepiej zdjęcia panoramiczne.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_MODE</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_PRECISE_MODE</source>
        <translation>Dokładny</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_REBUILD_IMAGE</source>
        <translation>Rekonstrukcja</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_RECENT_FILE_INPUT</source>
        <translation>Ostatnio zaimportowane pliki</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SUPER_REBUILD</source>
        <translation>Superrozdzielczość</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR</source>
        <translation>Najpierw wczytaj prawidłowy obraz</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR</source>
        <translation>Nie udało się otworzyć obrazu</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR</source>
        <translation>Najpierw zrekonstruuj prawidłowy obraz</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SAVE_WRITE_FAIL</source>
        <translation>Nie można było zapisać obrazu w %1. Sprawdź, czy na dysku jest miejsce i czy folder jest zapisywalny.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1</source>
        <translation>Typy obrazów są niezgodne</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2</source>
        <translation>Rozdzielczości obrazów są niezgodne</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3</source>
        <translation>Nie udało się odczytać danych temperatury</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4</source>
        <translation>Nie udało się odczytać danych Y16</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5</source>
        <translation>Łączenie nie powiodło się! Wybierz prawidłowe obrazy</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL</source>
        <translation>Łączenie nie powiodło się</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR</source>
        <translation>Najpierw poprawnie połącz obrazy</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR</source>
        <translation>Najpierw zaznacz typ krzywej</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_FAIL</source>
        <translation>Nie można wyeksportować trendu temperatury!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1</source>
        <translation>Najpierw wybierz obraz</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2</source>
        <translation>Wybierz co najmniej dwa obrazy</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4</source>
        <translation>Dla jednej daty nie można utworzyć trendu w czasie; przełączono na domyślny wykres trendu. Potwierdź!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_WRITE_FAIL</source>
        <translation>Nie można zapisać trendu temperatury w %1. Sprawdź, czy na dysku jest miejsce i czy folder jest zapisywalny.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_ANALYSE</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_DATE_SORE</source>
        <translation>Kolejność chronologiczna</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AMBER_TYPE</source>
        <translation>Bursztyn</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_BATCH</source>
        <translation>Ustawienia analizy wsadowej</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_OBJECT</source>
        <translation>Ustawienia obiektów analizy</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ARCTIC_TYPE</source>
        <translation>Arktyka</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES</source>
        <translation>Notatka głosowa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BATCH_FIRST_PICTURES</source>
        <translation>Analiza wsadowa pokazuje %1 obrazów naraz: otwarto pierwsze %1 z %2 wybranych, pozostałych nie.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLACK_HOT</source>
        <translation>Czarny gorący</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLUE_HOT</source>
        <translation>Niebieski gorący</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BODY_DRT</source>
        <translation>Ciało</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CANCEL_COLLECT</source>
        <translation>Usunięto z ulubionych</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLLECT_SUCCESS</source>
        <translation>Dodano do ulubionych</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_NEW_PALETTE</source>
        <translation>Własna paleta</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE</source>
        <translation>Własna 5</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR</source>
        <translation>Własna 4</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ONE</source>
        <translation>Własna 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_SAVE_FAIL</source>
        <translation>Nie można było zapisać palet w %1 (czy dysk jest pełny?). Pozostają w tym oknie: potwierdź ponownie lub anuluj.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_THREE</source>
        <translation>Własna 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE</source>
        <translation>Własne palety (najwyżej 5)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TWO</source>
        <translation>Własna 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_DIAGRAM</source>
        <translation>Krzywa temp.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_HISTOGRAM</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DEFINE_TYPE</source>
        <translation>Własna paleta</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DIAGRAM_ERROR</source>
        <translation>Najpierw wybierz liniowy obiekt analizy!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DATA</source>
        <translation>Eksportuj dane</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_REPORT</source>
        <translation>Eksportuj raport</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FROM_IMAGE</source>
        <translation>Z obrazu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FULL_TEMP_MATRIX</source>
        <translation>Macierz temperatur całego obrazu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_GREEN_HOT</source>
        <translation>Zielony gorący</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HIGH_LIGHT</source>
        <translation>Wyróżnij</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HISTOGRAM_ERROR</source>
        <translation>Najpierw wybierz obszarowy obiekt analizy!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HOT_IRON</source>
        <translation>Rozgrzane żelazo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ICE_FIRE</source>
        <translation>Lód i ogień</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_FUSION</source>
        <translation>Fuzja obrazów</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_INPUT</source>
        <translation>Importuj JPG</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVE</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVEAS</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IN_LIST</source>
        <translation>Na liście</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IRON_RED</source>
        <translation>Żelazna czerwień</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_ABOVE</source>
        <translation>Powyżej progu górnego</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BELOW</source>
        <translation>Poniżej progu dolnego</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BETWEEN</source>
        <translation>Między progami</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_DUAL</source>
        <translation>Powyżej i poniżej progów</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_NONE</source>
        <translation>Bez izotermy</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ITEM_ALTITUDE</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_LAVA_TYPE</source>
        <translation>Lawa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_CARE</source>
        <translation>Medyczna</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ONE</source>
        <translation>Medyczna 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_TWO</source>
        <translation>Medyczna 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ZERO</source>
        <translation>Medyczna 0</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_AVERAGE</source>
        <translation>Nazwa + Śr.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_HIGH</source>
        <translation>Nazwa + Maks.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_LOW</source>
        <translation>Nazwa + Min.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NO_OBJECT</source>
        <translation>Najpierw dodaj obiekt analizy!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OBJECT_DATA</source>
        <translation>Dane obiektów analizy</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_FAIL</source>
        <translation>Nie udało się otworzyć obrazu!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POINT_DESCRIPTION</source>
        <translation>Instrukcja nakładania obrazów:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES</source>
        <translation>Notatka o miejscu</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_CONTRAST</source>
        <translation>Tęcza kontrast</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_ONE</source>
        <translation>Tęcza 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_THREE</source>
        <translation>Tęcza 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TWO</source>
        <translation>Tęcza 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TYPE</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RECT_TEMP_MATRIX</source>
        <translation>Macierz temperatur obszaru</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RED_HOT</source>
        <translation>Czerwony gorący</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RESET</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_REVERSE_ICE_FIRE</source>
        <translation>Ogień i lód</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVING</source>
        <translation>Zapisywanie...</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SCALE_HIDE</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SELECT_PALETTE</source>
        <translation>Wybierz paletę</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SEPIA_TYPE</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_AVERAGE</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_HIGH</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_LOW</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_NAME</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_STEPS_TYPE</source>
        <translation>Schodki</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEMPER_LINE</source>
        <translation>Linia temperatury</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEXT_NOTES</source>
        <translation>Notatka tekstowa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_THREED_MODE</source>
        <translation>Widok 3D</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TIEM_POSITION</source>
        <translation>Data i miejsce</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_ONE</source>
        <translation>Odcień 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_THREE</source>
        <translation>Odcień 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TWO</source>
        <translation>Odcień 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TYPE</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_VOICE_NOTE_WRITE_FAIL</source>
        <translation>Nie można zapisać notatki głosowej w %1, więc nie zostanie odtworzona. Sprawdź, czy na dysku jest miejsce i czy folder jest zapisywalny.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WHITE_HOT</source>
        <translation>Biały gorący</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WINTER_TYPE</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_APP_NEXT_PROCESS</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_IMAGE_TIP</source>
        <translation>Tego obrazu nie można nałożyć!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_WIZARD</source>
        <translation>Kreator fuzji obrazów</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_TIP</source>
        <translation>1. Kliknij punkt na obrazie termowizyjnym. 2. Kliknij ten sam punkt na obrazie wizualnym. 3. Powtórz dla wszystkich trzech punktów.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE</source>
        <translation>Punkt 1</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_THREE</source>
        <translation>Punkt 3</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TIP</source>
        <translation>Wybierz właściwy punkt!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TWO</source>
        <translation>Punkt 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_FAIL</source>
        <translation>Nie można zapisać niektórych plików. Sprawdź folder eksportu.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVE_FAIL</source>
        <translation>Nie można zapisać obrazu. Zmiany zostały zachowane.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_SAVE_FAIL_TIP</source>
        <translation>Nie można zapisać obrazu po fuzji!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_WARDNING_TIP</source>
        <translation>Obrazów nie można nadpisać!</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_LENS</source>
        <translation>Obiektyw</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_MARK</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_TITLE</source>
        <translation>Parametry obrazu</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_SN</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_TYPE</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_EMISS_TYPE</source>
        <translation>Typ emisyjności</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_FILE_SIZE</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_HIGH_TEMP_LENS</source>
        <translation>Obiektyw wysokotemp.</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_IR_RESOLUTION</source>
        <translation>Rozdzielczość IR</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_AREA</source>
        <translation>Obszar pomiaru</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_RANGE</source>
        <translation>Zakres pomiaru</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MICRO_LENS</source>
        <translation>Obiektyw makro</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MODIFY_TIME</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_SHOOT_TIME</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_STANDARD_LENS</source>
        <translation>Obiektyw standardowy</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_TELELENS</source>
        <translation>Teleobiektyw</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_VL_RESOLUTION</source>
        <translation>Rozdzielczość wizualna</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_WIDE_ANGLE_LENS</source>
        <translation>Obiektyw szerokokątny</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_X2_TELELENS</source>
        <translation>Teleobiektyw ×2</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_ATMOS_TRANSMISSIVITY</source>
        <translation>Temp. atmosfery</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_EMISSIVITY</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_TITLE</source>
        <translation>Parametry pomiaru</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_FULL_DISTANCE</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_LIGHT_TRANSMISSIVITY</source>
        <translation>Przepuszczalność optyki</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_REFLECT_TEMPER</source>
        <translation>Temperatura odbita</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_RELATIVE_HUMIDITY</source>
        <translation>Wilgotność względna</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_LEFT</source>
        <translation>Wstaw kolumnę z lewej</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_RIGHT</source>
        <translation>Wstaw kolumnę z prawej</translation>
    </message>
    <message>
        <source>INSERT_ROW_DOWN</source>
        <translation>Wstaw wiersz poniżej</translation>
    </message>
    <message>
        <source>INSERT_ROW_UP</source>
        <translation>Wstaw wiersz powyżej</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_DATA_ANALYSIS</source>
        <translation>Analiza danych</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL</source>
        <translation>Poziom defektu</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR</source>
        <translation>Awaria</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH</source>
        <translation>Defekt krytyczny</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW</source>
        <translation>Defekt drobny</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID</source>
        <translation>Defekt poważny</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NORMAL</source>
        <translation>W normie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NOTHING</source>
        <translation>Brak działań</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT</source>
        <translation>Zalecenie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1</source>
        <translation>Sprawdzić połączenia wewnętrzne urządzenia i zaplanować próbę po wyłączeniu napięcia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2</source>
        <translation>Sprawdzić izolację urządzenia i zaplanować próbę po wyłączeniu napięcia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3</source>
        <translation>Sprawdzić, czy korpus urządzenia się nie przegrzewa, i zaplanować próbę po wyłączeniu napięcia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4</source>
        <translation>Sprawdzić straty dielektryczne i zawilgocenie oraz zaplanować próbę po wyłączeniu napięcia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5</source>
        <translation>Sprawdzić nieprawidłowe straty dielektryczne i jak najszybciej zaplanować próbę po wyłączeniu napięcia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6</source>
        <translation>Sprawdzić starzenie izolatora kompozytowego i w razie potrzeby go wymienić</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1</source>
        <translation>Natychmiast zmniejszyć obciążenie lub wyłączyć do naprawy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2</source>
        <translation>Natychmiast wyłączyć i naprawić styki</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3</source>
        <translation>Natychmiast wyłączyć i wymienić bezpiecznik</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_4</source>
        <translation>Natychmiast wyłączyć i sprawdzić uzwojenie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5</source>
        <translation>Natychmiast wyłączyć i sprawdzić ekranowanie magnetyczne</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1</source>
        <translation>Zwiększyć nadzór i zaplanować naprawę w dogodnym terminie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2</source>
        <translation>Zwiększyć nadzór styków i zaplanować naprawę w dogodnym terminie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3</source>
        <translation>Zwiększyć nadzór bezpiecznika i zaplanować naprawę w dogodnym terminie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_4</source>
        <translation>Zwiększyć nadzór temperatury uzwojenia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5</source>
        <translation>Zwiększyć nadzór i w dogodnym terminie sprawdzić strumień rozproszenia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6</source>
        <translation>Ponownie zmierzyć izolator i wymienić go po potwierdzeniu wyniku</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1</source>
        <translation>Jak najszybciej zaplanować naprawę</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2</source>
        <translation>Jak najszybciej naprawić styki</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3</source>
        <translation>Jak najszybciej wymienić bezpiecznik</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_4</source>
        <translation>Jak najszybciej sprawdzić uzwojenie</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5</source>
        <translation>Jak najszybciej sprawdzić ekranowanie magnetyczne</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE</source>
        <translation>Rodzaj defektu</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_1</source>
        <translation>Słaby styk</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_10</source>
        <translation>Degradacja izolatora kompozytowego</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_11</source>
        <translation>Nagrzewanie głowicy kablowej</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_2</source>
        <translation>Usterka połączenia wewnętrznego</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_3</source>
        <translation>Nagrzewanie od strat dielektrycznych</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_4</source>
        <translation>Słaby styk bezpiecznika</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_5</source>
        <translation>Nagrzewanie od prądów wirowych</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_6</source>
        <translation>Nagrzewanie od strumienia rozproszenia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_7</source>
        <translation>Przegrzanie izolacji</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_8</source>
        <translation>Izolator o niskiej rezystancji</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_9</source>
        <translation>Izolator o zerowej rezystancji</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1</source>
        <translation>Połączenie urządzeń elektrycznych z elementami metalowymi</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10</source>
        <translation>Dławik suchy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10_1</source>
        <translation>Cewka</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11</source>
        <translation>Transformator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11_1</source>
        <translation>Kadź</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_1</source>
        <translation>Uzwojenie stojana</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_2</source>
        <translation>Łożysko</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13</source>
        <translation>Przekładnik prądowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_1</source>
        <translation>Połączenie wewnętrzne</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_2</source>
        <translation>Korpus</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14</source>
        <translation>Przekładnik napięciowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14_1</source>
        <translation>Korpus</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_15</source>
        <translation>Kondensator sprzęgający</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_16</source>
        <translation>Przepust wysokiego napięcia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_17</source>
        <translation>Ogranicznik przepięć ZnO</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18</source>
        <translation>Izolator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_1</source>
        <translation>Izolator porcelanowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_2</source>
        <translation>Izolator kompozytowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_19</source>
        <translation>Głowica kablowa</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1_1</source>
        <translation>Złącza i zaciski</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2</source>
        <translation>Połączenie elementów metalowych</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_1</source>
        <translation>Złącza i zaciski</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_2</source>
        <translation>Uchwyt odciągowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_3</source>
        <translation>Złączka przewodu</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_4</source>
        <translation>Tulejka naprawcza</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_5</source>
        <translation>Zacisk równoległy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_6</source>
        <translation>Zacisk mostka</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_7</source>
        <translation>Zacisk T i zacisk aparatowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3</source>
        <translation>Odłącznik</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_1</source>
        <translation>Głowica obrotowa</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_2</source>
        <translation>Styk nożowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4</source>
        <translation>Przewód metalowy</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4_1</source>
        <translation>Przewód</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_5</source>
        <translation>Szyna zbiorcza</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6</source>
        <translation>Wyłącznik</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_1</source>
        <translation>Styki ruchome i stałe</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_2</source>
        <translation>Styk pośredni</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7</source>
        <translation>Przełącznik zaczepów</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_1</source>
        <translation>Styki</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_2</source>
        <translation>Połączenie wewnętrzne</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_3</source>
        <translation>Izolacja</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8</source>
        <translation>Przepust</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8_1</source>
        <translation>Głowica przepustu</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9</source>
        <translation>Kondensator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9_1</source>
        <translation>Bezpiecznik</translation>
    </message>
    <message>
        <source>LEDGER_ADD_TASK</source>
        <translation>Dodaj zadanie</translation>
    </message>
    <message>
        <source>LEDGER_ANALYSIS_OBJECTS_TWO_LEAST</source>
        <translation>Obiekty analizy (co najmniej dwa)</translation>
    </message>
    <message>
        <source>LEDGER_AUTOTRACE</source>
        <translation>Kontur automatyczny</translation>
    </message>
    <message>
        <source>LEDGER_MODIFY_TASK</source>
        <translation>Zmień zadanie</translation>
    </message>
    <message>
        <source>LEDGER_NEW_TASK</source>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_LOCATION</source>
        <translation>Wprowadź miejsce zadania...</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_NAME</source>
        <translation>Wprowadź nazwę zadania</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_ALBUM</source>
        <translation>Wybierz album</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_TASK_TIPS</source>
        <translation>Przed wysłaniem wybierz zadanie!</translation>
    </message>
    <message>
        <source>LEDGER_SAVE_AND_CONTINUE</source>
        <translation>Zapisz i kontynuuj</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_ALBUM</source>
        <translation>Wybrany album</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_DATE</source>
        <translation>Wybierz datę</translation>
    </message>
    <message>
        <source>LEDGER_SYNC_UPLOAD_TASK</source>
        <translation>Synchronizuj i wyślij zadania</translation>
    </message>
    <message>
        <source>LEDGER_TEMPLATE_WRITE_FAIL</source>
        <translation>Nie można zapisać szablonu w %1. Sprawdź, czy na dysku jest miejsce i czy folder jest zapisywalny.</translation>
    </message>
    <message>
        <source>LEDGER_TITLE</source>
        <translation>Synchronizacja zadań</translation>
    </message>
    <message>
        <source>LEDGER_WAIT_SYNC_TASK</source>
        <translation>Zadania do synchronizacji</translation>
    </message>
    <message>
        <source>LEDGER_TASK_ALBUM_LIST</source>
        <translation>Albumy zadania</translation>
    </message>
    <message>
        <source>LEDGER_TASK_LOCATION</source>
        <translation>Miejsce zadania</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME</source>
        <translation>Nazwa zadania</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME_REPEAT_TIPS</source>
        <translation>Nazwa zadania się powtarza, zmień ją!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_TIME</source>
        <translation>Data zadania</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_FAIL_TIPS</source>
        <translation>Wysyłanie nie powiodło się, spróbuj ponownie!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_SUCCESS_TIPS</source>
        <translation>Wysłano pomyślnie!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTO_LOGIN</source>
        <translation>Logowanie automatyczne</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT</source>
        <translation>Nr telefonu lub e-mail</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_PASSWORD</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_LOGIN</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_REMEMBER_PASSWORD</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_TIME_OUT</source>
        <translation>Nie można połączyć z serwerem!</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_AVG_TEMPER</source>
        <translation>Temp. średnia</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_BAR_TITLE</source>
        <translation>Wyniki pomiaru</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_CENTER_TEMPER</source>
        <translation>Temp. w środku</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MAX_TEMPER</source>
        <translation>Temp. maks.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MIN_TEMPER</source>
        <translation>Temp. min.</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_CHANGE_ACCOUNT</source>
        <translation>Zmień konto</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_HELP</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGIN</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGOUT</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_SETTING</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>MENU_WINDOW_FILE_MANAGER</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ALGORITHM</source>
        <translation>Optymalizacja</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ANALYSE</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>MENU_WINDOW_REPORT_EDIT</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>MENU_WINDOW_TASK_STANDING</source>
        <translation>Zadania/Rejestry</translation>
    </message>
    <message>
        <source>MENU_WINDOW_VIDEO_ANALYSE</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>MOTOR_A_INSULATION_ALLOWABLE_105_TEMPERATURE</source>
        <translation>Izolacja klasy A, dopuszczalne 105℃</translation>
    </message>
    <message>
        <source>MOTOR_B_INSULATION_ALLOWABLE_130_TEMPERATURE</source>
        <translation>Izolacja klasy B, dopuszczalne 130℃</translation>
    </message>
    <message>
        <source>MOTOR_E_INSULATION_ALLOWABLE_120_TEMPERATURE</source>
        <translation>Izolacja klasy E, dopuszczalne 120℃</translation>
    </message>
    <message>
        <source>MOTOR_F_INSULATION_ALLOWABLE_155_TEMPERATURE</source>
        <translation>Izolacja klasy F, dopuszczalne 155℃</translation>
    </message>
    <message>
        <source>MOTOR_H_INSULATION_ALLOWABLE_180_TEMPERATURE</source>
        <translation>Izolacja klasy H, dopuszczalne 180℃</translation>
    </message>
    <message>
        <source>NODE_ADD_AFTER</source>
        <translation>Dodaj węzeł za</translation>
    </message>
    <message>
        <source>NODE_ADD_CHILD</source>
        <translation>Dodaj węzeł podrzędny</translation>
    </message>
    <message>
        <source>NODE_MOVE_DOWN</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>NODE_MOVE_UP</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ADHESIVE_TAPE</source>
        <translation>Taśma klejąca</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ALUMINUM</source>
        <translation>Blacha aluminiowa</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ASPHALT</source>
        <translation>Asfalt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_ALUMINUM</source>
        <translation>Aluminium czarne</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_PAPER</source>
        <translation>Czarny papier</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BRICK</source>
        <translation>Cegła</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CAST_IRON</source>
        <translation>Żeliwo</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CONCRETE</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER</source>
        <translation>Blacha miedziana</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER_OXIDE</source>
        <translation>Tlenek miedzi</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_GYPSUM</source>
        <translation>Gips</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PAINT</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PLASTIC</source>
        <translation>PVC</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_POLY_CARBONATE</source>
        <translation>Poliwęglan</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUBBER</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUST</source>
        <translation>Rdza</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SKIN</source>
        <translation>Skóra ludzka</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SOIL</source>
        <translation>Gleba</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_STAINLESS_STEEL</source>
        <translation>Stal nierdzewna</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WATER</source>
        <translation>Woda</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WOOD</source>
        <translation>Drewno</translation>
    </message>
    <message>
        <source>PAGE_ARTICLE</source>
        <translation>pozycji</translation>
    </message>
    <message>
        <source>PAGE_GO_TO</source>
        <translation>Przejdź do</translation>
    </message>
    <message>
        <source>PAGE_PAGE</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>PAGE_TOTAL</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>PUBLIC_ALL</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>PUBLIC_CLEAN</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_BLACK</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_BLUE</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_CYAN</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_GREEN</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_MAGENTA</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_ORANGE</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_RED</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_SPRING_GREEN</source>
        <translation>Wiosenna zieleń</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_VIOLET</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_WHITE</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_YELLOW</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>PUBLIC_COPY</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>PUBLIC_END_DATE</source>
        <translation>Data końcowa</translation>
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
        <translation>Importuj Excel</translation>
    </message>
    <message>
        <source>PUBLIC_NEW_NAME</source>
        <translation>Nowa nazwa</translation>
    </message>
    <message>
        <source>PUBLIC_NO_DATA</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>PUBLIC_REAL_TIME</source>
        <translation>Czas rzeczywisty</translation>
    </message>
    <message>
        <source>PUBLIC_RENAME</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>PUBLIC_SAVE_SUCCESS</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>PUBLIC_SEARCH</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>PUBLIC_STANDING</source>
        <translation>Rejestr</translation>
    </message>
    <message>
        <source>PUBLIC_START_DATE</source>
        <translation>Data początkowa</translation>
    </message>
    <message>
        <source>PUBLIC_STATE</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>PUBLIC_STATE_SYNCHRONIZED</source>
        <translation>Zsynchronizowano</translation>
    </message>
    <message>
        <source>PUBLIC_SYSTEM_TIME</source>
        <translation>Czas systemowy</translation>
    </message>
    <message>
        <source>PUBLIC_TASK</source>
        <translation>Zadanie</translation>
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
        <translation>Łączny czas</translation>
    </message>
    <message>
        <source>PUBLIC_UNKNOW</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_AUTO</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLEAR</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLOSE</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_COLLAPSE</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CONFIRM</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_EXPAND</source>
        <translation>Rozwiń</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_HIDE</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_LAST_PROCESS</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MANUAL</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MAXIMIZE</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MINIMIZE</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_OPEN</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_QUIT</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_RECOVER</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_REFRESH</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVE</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVEAS</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SELECT</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SHOW</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_TIPS</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_UNSAVE</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_AUTO_CUT</source>
        <translation>Kadruj</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_COPYRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DELTA</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DOWNLOAD</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_GENERATE_TIME</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_TIPS</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_WARN</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MOUSE</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_OPEN_FILE_FAILED</source>
        <translation>Nie znaleziono programu do otwarcia. Lokalizacja: %1</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_POINT</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT_POINT_MOUSE</source>
        <translation>Prostokąt + punkt + mysz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RE_SELECTED</source>
        <translation>Wybierz ponownie</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SELECTED_ALL</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SERIAL_NUMBER</source>
        <translation>Lp.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Time</source>
        <translation>Czas</translation>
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
        <translation>Aby utworzyć raport, wybierz co najmniej jeden obraz!</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP</source>
        <translation>Raport ma tylko jedną stronę i nie można jej usunąć</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP2</source>
        <translation>Czy na pewno usunąć bieżącą stronę</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP3</source>
        <translation>Nowa strona zastąpi bieżącą stronę tytułową. Kontynuować?</translation>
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
        <translation>Nie można otworzyć wcześniejszego raportu!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING1</source>
        <translation>Tutaj można wstawić tylko obrazy termowizyjne!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING2</source>
        <translation>Nie udało się zaimportować obrazu!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING3</source>
        <translation>Obraz termowizyjny został usunięty z pierwotnej ścieżki i nie można go ponownie przeanalizować!</translation>
    </message>
    <message>
        <source>REPORT_LOCAL_IMAGE</source>
        <translation>Obraz lokalny</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_SMART_ANALYZE</source>
        <translation>Wynik analizy inteligentnej</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_TEXT_ELEMENT</source>
        <translation>Wprowadź tekst</translation>
    </message>
    <message>
        <source>REPORT_RECENT_SAVE_REPORT</source>
        <translation>Ostatnio zapisane raporty</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_NORMAL_DIFF</source>
        <translation>Różnica: nieprawidłowa / prawidłowa</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_PHASE</source>
        <translation>Faza nieprawidłowa</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABS_TEMPERATURE</source>
        <translation>Temperatura bezwzględna</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_FOOTER</source>
        <translation>Dodaj stopkę</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_HEADER</source>
        <translation>Dodaj nagłówek</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_NUMBER</source>
        <translation>Dodaj numer strony</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_CENTRE</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_LEFT</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_RIGHT</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ANALYZE_OBJECT</source>
        <translation>Obiekt analizy</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_A_PHASE</source>
        <translation>Faza A</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_BAD_SEVERITY</source>
        <translation>Waga defektu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_B_PHASE</source>
        <translation>Faza B</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CELL_SPAN</source>
        <translation>Scal komórki</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CHART_PARAMS</source>
        <translation>Parametry wykresu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_COMPARED_OBJECTS</source>
        <translation>Porównywane obiekty</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_C_PHASE</source>
        <translation>Faza C</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYED_CONTENTS</source>
        <translation>Wyświetlana zawartość</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYE_DATE_TIME</source>
        <translation>Pokaż datę i godzinę</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ENV_TEMPERATURE</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_HORIZEN_MARGIN</source>
        <translation>Margines poziomy</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_PARAMS</source>
        <translation>Parametry obrazu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE</source>
        <translation>Typ obrazu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_IR</source>
        <translation>Termowizyjny</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL</source>
        <translation>Zwykły obraz</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_VL</source>
        <translation>Wizualny</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_INSERT_LOGO</source>
        <translation>Wstaw logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IS_BAD</source>
        <translation>Z defektem</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DEFAULT</source>
        <translation>Logo domyślne</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DUMMY</source>
        <translation>Własne logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_POSITION</source>
        <translation>Położenie logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_NAME</source>
        <translation>Nazwa pomiaru</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_OBJECT</source>
        <translation>Obiekt pomiaru</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_TEMPERATURE</source>
        <translation>Zmierzona temperatura</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_NORMAL_PHASE</source>
        <translation>Faza prawidłowa</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_MARGIN</source>
        <translation>Marginesy strony</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_PARAMS</source>
        <translation>Parametry strony</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATED_IMAGE</source>
        <translation>Powiązany obraz</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATIVE_DIFF</source>
        <translation>Względna różnica temperatur</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SELECT_LOGO_PATH</source>
        <translation>Wybierz plik logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SETTINGS</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES</source>
        <translation>Właściwości komórki</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_COLUMNS</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_PARAMS</source>
        <translation>Parametry tabeli</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_ROWS</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE</source>
        <translation>Typ tabeli</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE</source>
        <translation>Tabela porównawcza</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPREHENSIVE</source>
        <translation>Tabela kontroli kompleksowej</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECTION_TARGET</source>
        <translation>Tabela celów kontroli</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECT_THERMAL</source>
        <translation>Tabela kontroli termowizyjnej</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL</source>
        <translation>Zwykła tabela</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT</source>
        <translation>Tabela obiektów analizy</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT_RISE</source>
        <translation>Tabela przyrostu temperatury</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_PARAM</source>
        <translation>Tabela parametrów</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_RELATIVE</source>
        <translation>Tabela względnej różnicy temperatur</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_SURFACE</source>
        <translation>Tabela temperatury powierzchni</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMPERATURE_DIFF</source>
        <translation>Różnica temperatur</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMP_TYPE</source>
        <translation>Rodzaj temperatury</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_NORMAL</source>
        <translation>Zwykły tekst</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_PARAMS</source>
        <translation>Parametry tekstu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_REMARK</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_TYPE</source>
        <translation>Rodzaj tekstu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_THERMAL_NUMBER</source>
        <translation>Nr termogramu</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_VERTICAL_MARGIN</source>
        <translation>Margines pionowy</translation>
    </message>
    <message>
        <source>REPORT_EDIT_ADD_TEMPLATE</source>
        <translation>Dodaj szablon</translation>
    </message>
    <message>
        <source>REPORT_EDIT_DELETE_SELECT</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>REPORT_EDIT_FILE_INPUT</source>
        <translation>Importuj pliki</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_ARROW</source>
        <translation>Wstaw strzałkę</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_IMAGE</source>
        <translation>Wstaw obraz</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TABLE</source>
        <translation>Wstaw tabelę</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TEXT</source>
        <translation>Wstaw tekst</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NEW_REPORT</source>
        <translation>Nowy raport</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NO_DEFAULT_TEMPLATE</source>
        <translation>Nie znaleziono szablonu strony treści; nie można utworzyć raportu.</translation>
    </message>
    <message>
        <source>REPORT_EDIT_PRINT_REPORT</source>
        <translation>Drukuj raport</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVEAS_REPORT</source>
        <translation>Zapisz raport jako</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVE_REPORT</source>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>REPORT_PAGE_DELETE</source>
        <translation>Usuń stronę</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER_ADD</source>
        <translation>Kliknij, aby dodać stopkę</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER_ADD</source>
        <translation>Kliknij, aby dodać nagłówek</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_DEFAULT</source>
        <translation>Nowa strona domyślna</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_LAST_TEMPLATE</source>
        <translation>Nowa strona z ostatniego szablonu</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_TEMPLATE</source>
        <translation>Nowa strona z szablonu</translation>
    </message>
    <message>
        <source>REPORT_PAGE_ZOOM_IN</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>REPORT_PAGE_ZOOM_OUT</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP</source>
        <translation>Czy zapisać zmiany w „%1”?</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP2</source>
        <translation>Raport został zapisany!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP3</source>
        <translation>Nie udało się zapisać raportu!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP4</source>
        <translation>Nie udało się zapisać raportu! Ścieżka i nazwa pliku nie mogą zawierać spacji!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP5</source>
        <translation>Plik jest używany przez inny program. Zamknij go i spróbuj ponownie!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_WRITE_FAIL</source>
        <translation>Nie można zapisać raportu w %1. Sprawdź, czy na dysku jest miejsce i czy folder jest zapisywalny.</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_COMPARE</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_COMPREHENSIVE</source>
        <translation>Kontrola kompleksowa</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_THERMAL</source>
        <translation>Kontrola termowizyjna</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NORMAL</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NOTES</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_OBJECT</source>
        <translation>Obiekty analizy</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_PARAM</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_RELATIVE</source>
        <translation>Względna różnica temperatur</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_SURFACE</source>
        <translation>Temperatura powierzchni</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_CONTENT</source>
        <translation>Dodaj stronę treści</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_COVER</source>
        <translation>Dodaj stronę tytułową</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_PAGE_QUANTITY</source>
        <translation>Liczba stron do dodania</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_CONTENT_PAGE</source>
        <translation>Strona treści</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_PAGE</source>
        <translation>Strona tytułowa</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_TITLE</source>
        <translation>Raport z inspekcji termowizyjnej</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DEFAULT</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_PAGE</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_QUESTION</source>
        <translation>Usunąć ten szablon?</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT</source>
        <translation>Eksportuj szablon</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT_WARNING</source>
        <translation>Nie udało się wyeksportować szablonu!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT</source>
        <translation>Importuj szablon</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_EXISTS</source>
        <translation>Ten szablon został już zaimportowany; nic nie dodano.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_WARNING</source>
        <translation>Nie udało się zaimportować szablonu!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_MANAGE</source>
        <translation>Zarządzanie szablonami</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SELECT</source>
        <translation>Wybierz szablon</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SET_DEFAULT</source>
        <translation>Ustaw jako domyślny</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING1</source>
        <translation>Bieżąca strona zawiera obrazy termowizyjne i nie może być stroną tytułową!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING2</source>
        <translation>Bieżąca strona nie zawiera obrazów termowizyjnych i nie może być stroną treści!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING3</source>
        <translation>Wbudowanego szablonu nie można usunąć!</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_IMAGE</source>
        <translation>Obrazy treści</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_PAGE</source>
        <translation>Strona treści</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_COVER_PAGE</source>
        <translation>Strona tytułowa</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_FINISHED_TIPS</source>
        <translation>Raport został wyeksportowany. Otworzyć go?</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE</source>
        <translation>Eksportuj więcej</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE_OVERWRITE</source>
        <translation>Te raporty już istnieją. Zastąpić je?</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE_RESULT</source>
        <translation>Wyeksportowano %1 z %2 raportów. Nie udało się zapisać:</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_DEFAULT_POS</source>
        <translation>Domyślne położenie obiektów analizy</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_LINE_CUROUS</source>
        <translation>Kursor liniowych obiektów analizy</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW</source>
        <translation>Pokaż współrzędne obiektów analizy</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CHOOSE_FILE</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_COLOR</source>
        <translation>Kolor kursora</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_INFO</source>
        <translation>Informacje kursora</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE</source>
        <translation>Przy usuwaniu folderu usuń też pliki lokalne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING</source>
        <translation>Jednostka odległości</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_FILE</source>
        <translation>Eksportuj ustawienia</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING</source>
        <translation>Eksportuj preferencje</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_COLOR</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_SIZE</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_GLOBAL_CUROUS</source>
        <translation>Globalna skala temperatury</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM</source>
        <translation>Liczba kroków cofania</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING</source>
        <translation>Importuj preferencje</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_LANGUAGE_SETTING</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ONEKEY_RECOVER</source>
        <translation>Przywróć jednym kliknięciem</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PIC_CUROUS</source>
        <translation>Skala temperatury obrazu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING</source>
        <translation>Dokładność temperatury</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING</source>
        <translation>Przywróć ustawienia fabryczne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SETTING</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_PARAM</source>
        <translation>Parametry systemu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_UNIT</source>
        <translation>Jednostki systemu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_CODE</source>
        <translation>Jard</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_INCH</source>
        <translation>Cal</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_METER</source>
        <translation>Metr</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ</source>
        <translation>Wybór wielu obiektów</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CUSTOM_DELETE</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_DEACTIVE</source>
        <translation>Wyłącz skróty (wrócą po ponownym uruchomieniu)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME</source>
        <translation>Moduł</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR</source>
        <translation>Pasek narzędzi obrazu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR</source>
        <translation>Pasek edycji raportu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR</source>
        <translation>Pasek narzędzi wideo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_NAME</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NAME</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS1</source>
        <translation>Kliknij skrót i naciśnij nową kombinację klawiszy</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS2</source>
        <translation>Zaznaczony skrót koliduje z innym</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS</source>
        <translation>Wybierz kursor</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_LINE</source>
        <translation>Rysuj linię</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_MARK</source>
        <translation>Oznaczenie trójfazowe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_POINT</source>
        <translation>Rysuj punkt</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE</source>
        <translation>Rozmiar oryginalny</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ</source>
        <translation>Wstaw obiekt analizy</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH</source>
        <translation>Wstaw wykres</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM</source>
        <translation>Wstaw histogram</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_SETTING</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME</source>
        <translation>Przeskok klatek</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE</source>
        <translation>Odtwórz / pauza</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_STOP</source>
        <translation>Zatrzymaj nagrywanie</translation>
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
        <translation>Kursor myszy</translation>
    </message>
    <message>
        <source>SETTING_PAGE_PALETTE_SAVE</source>
        <translation>Pasek palety</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT</source>
        <translation>Automatycznie wczytuj dane analizy inteligentnej</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_LOGO</source>
        <translation>Logo domyślne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_SETTING</source>
        <translation>Domyślne ustawienia raportu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DISTANCE</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EMISS</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE</source>
        <translation>Otwórz raport po eksporcie</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_OBJ_PARAM_INFO</source>
        <translation>Parametry obiektów analizy</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DATE</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DEVTYPE</source>
        <translation>Model urządzenia</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_FILE_NAME</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_PARAM_INFO</source>
        <translation>Parametry obrazu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_TIME</source>
        <translation>Godzina wykonania</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_DATE</source>
        <translation>Data raportu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_TIME</source>
        <translation>Godzina raportu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SAVE_FORMAT</source>
        <translation>Format raportu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SETTING</source>
        <translation>Ustawienia raportu</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_TEMP_DIFF_INFO</source>
        <translation>Etykiety obiektów analizy</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_CUROUS_MAX_MIN</source>
        <translation>Maks. + Min.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_CELSIUS</source>
        <translation>Stopnie Celsjusza (℃)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_FAHRENHEIT</source>
        <translation>Stopnie Fahrenheita (℉)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_UNIT_KELVIN</source>
        <translation>Kelwiny (K)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_EXPORT_FAIL</source>
        <translation>Nie można wyeksportować ustawień do: %1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_EXPORT_SUCCESS</source>
        <translation>Ustawienia zostały wyeksportowane.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY</source>
        <translation>Przywrócić ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS</source>
        <translation>Przywrócono ustawienia fabryczne</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVING</source>
        <translation>Dane zostały zmienione. Zapisać je?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_SAVE_FAIL</source>
        <translation>Nie udało się zapisać ustawień. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>STANDING_CHECK_NAME</source>
        <translation>Szukaj po nazwie rejestru</translation>
    </message>
    <message>
        <source>STANDING_CREATE_TASK</source>
        <translation>Utwórz zadanie</translation>
    </message>
    <message>
        <source>STANDING_DATA</source>
        <translation>Dane rejestru</translation>
    </message>
    <message>
        <source>STANDING_DETAIL</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>STANDING_ERROR_MESSAGE</source>
        <translation>Błędna struktura lub zawartość rejestru domyślnego</translation>
    </message>
    <message>
        <source>STANDING_NAME</source>
        <translation>Nazwa rejestru</translation>
    </message>
    <message>
        <source>STANDING_NAME_ERROR</source>
        <translation>Nazwa rejestru nie może być pusta</translation>
    </message>
    <message>
        <source>STANDING_NAME_LABEL</source>
        <translation>Nazwa rejestru:</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE</source>
        <translation>Struktura rejestru</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE_SHEET</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE_TREE</source>
        <translation>Drzewo</translation>
    </message>
    <message>
        <source>TASK_ADDRESS</source>
        <translation>Miejsce zadania:</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_FAIL</source>
        <translation>Nie udało się zsynchronizować katalogu zadań z urządzeniem</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_SUCCESS</source>
        <translation>Katalog zadań zsynchronizowany z urządzeniem</translation>
    </message>
    <message>
        <source>TASK_DATA</source>
        <translation>Dane zadania</translation>
    </message>
    <message>
        <source>TASK_DEVICE_TYPE</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>TASK_EXPORT</source>
        <translation>Eksportuj zadania</translation>
    </message>
    <message>
        <source>TASK_EXPORT_WRITE_FAIL</source>
        <translation>Nie można zapisać zadań w %1. Sprawdź, czy na dysku jest miejsce i czy folder jest zapisywalny.</translation>
    </message>
    <message>
        <source>TASK_MY_TASK_LIST</source>
        <translation>Moje zadania</translation>
    </message>
    <message>
        <source>TASK_NAME</source>
        <translation>Nazwa zadania:</translation>
    </message>
    <message>
        <source>TASK_PATROL_PERSON</source>
        <translation>Kontrolujący:</translation>
    </message>
    <message>
        <source>TASK_PLEASE_ENTER_KEY</source>
        <translation>Wprowadź słowa kluczowe</translation>
    </message>
    <message>
        <source>TASK_SYNC_TO_LOCAL</source>
        <translation>Synchronizuj lokalnie</translation>
    </message>
    <message>
        <source>TASK_TIME</source>
        <translation>Data zadania:</translation>
    </message>
    <message>
        <source>TEMPLATE_CIRCUIT_BREAKER</source>
        <translation>Wyłącznik</translation>
    </message>
    <message>
        <source>TEMPLATE_CITY</source>
        <translation>##Miasto</translation>
    </message>
    <message>
        <source>TEMPLATE_CONSERVATOR</source>
        <translation>Konserwator oleju</translation>
    </message>
    <message>
        <source>TEMPLATE_DISCONNECTOR</source>
        <translation>Odłącznik</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_BUSHING</source>
        <translation>Przepust WN</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_TRANSFORMER</source>
        <translation>Transformator WN</translation>
    </message>
    <message>
        <source>TEMPLATE_MAIN_TRANSFORMER</source>
        <translation>Transformator główny</translation>
    </message>
    <message>
        <source>TEMPLATE_MV_BUSHING</source>
        <translation>Przepust SN</translation>
    </message>
    <message>
        <source>TEMPLATE_RADIATOR</source>
        <translation>Radiator</translation>
    </message>
    <message>
        <source>TEMPLATE_SUBSTATION</source>
        <translation>##Stacja 550 kV</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_SCREENSHOT</source>
        <translation>Automatyczne zdjęcia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_TYPE</source>
        <translation>Tryb automatycznych zdjęć</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_BLACK_AND_WHITE_MODE</source>
        <translation>Czarno-biały</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECTED_TIME</source>
        <translation>Czas połączenia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_BREAK</source>
        <translation>Połączenie przerwane, serwer nie odpowiada</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_DEVICE</source>
        <translation>Połącz urządzenie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_FAILED</source>
        <translation>Nie udało się połączyć z urządzeniem...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_NAME</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_TYPE</source>
        <translation>Wybierz sposób połączenia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTRAST_TEMPER</source>
        <translation>Temperatura porównawcza</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTROL_DEVICE</source>
        <translation>Sterowanie urządzeniem</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CREATE_OBJECT</source>
        <translation>Najpierw dodaj obiekt analizy!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_EXPORT_WRITE_FAIL</source>
        <translation>Nie można zapisać krzywych w %1. Sprawdź, czy na dysku jest miejsce i czy folder jest zapisywalny.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_RESET_AXIS</source>
        <translation>Resetuj osie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_SCROLL_LEFT</source>
        <translation>Przewiń w lewo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_SCROLL_RIGHT</source>
        <translation>Przewiń w prawo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_FUNCTION</source>
        <translation>Funkcje danych</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_OBJECT_SELECT</source>
        <translation>Wybierz obiekty danych</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_CONNECTED</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_DISCONNECT</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_NOTCONNECTED</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_POS</source>
        <translation>Miejsce eksportu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_TYPE</source>
        <translation>Typ eksportu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FAR_FOCUS</source>
        <translation>Daleko</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_PROTECT_MODE</source>
        <translation>Podstawowy pożarowy</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_SCENE_MODE</source>
        <translation>Pożar</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FOCUS_CONTROL</source>
        <translation>Sterowanie ostrością</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FRAME_TYPE</source>
        <translation>Tryb zdjęć co N klatek</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_ALARM</source>
        <translation>Alarm wysokiej temp.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_LOW_ALARM</source>
        <translation>Alarm wysokiej + niskiej temp.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_TEMPER</source>
        <translation>Wysoka temp.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_COUNT</source>
        <translation>Liczba zdjęć</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_MODE</source>
        <translation>Tryb obrazu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_ADDRESS</source>
        <translation>Nieprawidłowy adres IP!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_VIDEO</source>
        <translation>Nieprawidłowy wybór wideo!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_ALARM</source>
        <translation>Alarm niskiej temp.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_TEMPER</source>
        <translation>Niska temp.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_COMPEN</source>
        <translation>Kompensacja ręczna</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SCENE</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SHUTTER</source>
        <translation>Migawka</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MEAR_FOCUS</source>
        <translation>Blisko</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_NO_ALARM</source>
        <translation>Bez alarmu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_CURVE</source>
        <translation>Krzywa temp. obiektów analizy</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_FULL</source>
        <translation>Osiągnięto maksymalną liczbę obiektów analizy...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_NAME</source>
        <translation>Nazwa obiektu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TEMPER</source>
        <translation>Temperatura obiektu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TYPE</source>
        <translation>Typ obiektu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_DISTANCE</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_EMISSIVITY</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_HUMIDITY</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_BOTTOM</source>
        <translation>Na dole</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_CENTER</source>
        <translation>Pośrodku</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_LEFT</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_RIGHT</source>
        <translation>Z prawej</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_TOP</source>
        <translation>Na górze</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_RECORD</source>
        <translation>Otwórz nagranie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_VIDEO_FAILED</source>
        <translation>Nie udało się otworzyć pliku nagrania...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_HUE</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_LIGHT</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_SATURATION</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PATH_BROWSER</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PAUSE_PLAYING</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_SPEED</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FAILED</source>
        <translation>Nie można rozpocząć nagrywania. Sprawdź folder: %1</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FILE</source>
        <translation>Plik wideo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_SUCCESS</source>
        <translation>Nagranie zapisane</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_WRITE_FAILED</source>
        <translation>Nagrywanie zostało przerwane: nie można było dalej zapisywać plików w %1 (czy dysk jest pełny?). To, co nagrano do tej pory, zostało zachowane.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_REFLECT_TEMPER</source>
        <translation>Temperatura odbita</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SAVE_IMAGE</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_FAILED</source>
        <translation>Nie udało się zrobić zrzutu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_PATH</source>
        <translation>Folder zdjęć</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_SUCCESS</source>
        <translation>Zrzut zapisany</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_WRITE_FAIL</source>
        <translation>Nie można było w pełni zapisać zrzutu w %1 (czy dysk jest pełny?).</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SEARCH_RECUSE_MODE</source>
        <translation>Poszukiwanie i ratownictwo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_ALL_OBJECT</source>
        <translation>Wybierz wszystkie obiekty</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_OBJECT</source>
        <translation>Wybierz obiekt analizy!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_HAXIS</source>
        <translation>Pokaż oś poziomą</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_POSITION</source>
        <translation>Miejsce wyświetlania</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_VAXIS</source>
        <translation>Pokaż oś pionową</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SPACE_TIME</source>
        <translation>Odstęp między zdjęciami</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STAND_MODE</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_CAPTURE</source>
        <translation>Rozpocznij zdjęcia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_PLAYING</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_RECORDING</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_TIME</source>
        <translation>Czas rozpoczęcia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_CAPTURE</source>
        <translation>Zatrzymaj zdjęcia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_RECORDING</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_TIME</source>
        <translation>Czas zakończenia</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TAKE_PICTURE</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_ALARM</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_CURVE</source>
        <translation>Krzywa temperatury</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_THERMAL_DETECTION_MODE</source>
        <translation>Detekcja termiczna</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TIME_SPACE</source>
        <translation>Odstęp czasu</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_CUSTOM</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_STANDARD</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SHEETS</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_PARAM</source>
        <translation>Parametry wideo</translation>
    </message>
    <message>
        <source>ADD_STANDING</source>
        <translation>Dodaj rejestr</translation>
    </message>
    <message>
        <source>CATALOG_SYNC_TO_DEVICE</source>
        <translation>Synchronizuj katalog z urządzeniem</translation>
    </message>
    <message>
        <source>CATALOG_UPLOAD_CLOUD</source>
        <translation>Wyślij katalog do chmury</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_ELECTRICAL_EQUIPMENT_AND_METAL_COMPONENT</source>
        <translation>Złącze urządzenia elektrycznego z elementem metalowym</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_METAL_PART_METAL_PARTS</source>
        <translation>Złącze elementów metalowych</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_COLUMN</source>
        <translation>Usuń kolumnę</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_ROW</source>
        <translation>Usuń wiersz</translation>
    </message>
    <message>
        <source>DEVICE_TASK_STANDING_MANAGER</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_CONTENT_TIPS</source>
        <translation>Wybierz zawartość raportu</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_IMAGE_TIPS</source>
        <translation>Wybierz obrazy do raportu</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_PATH_TIPS</source>
        <translation>Usunąć folder %1 wraz z całą zawartością?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_REFUSED</source>
        <translation>Tego folderu nie można usunąć: %1</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_TIPS</source>
        <translation>Usunąć wybrany folder?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_TIPS</source>
        <translation>Najpierw wybierz folder</translation>
    </message>
    <message>
        <source>FUSE</source>
        <translation>Bezpiecznik</translation>
    </message>
    <message>
        <source>LOCAL_STANDING_MANAGER</source>
        <translation>Zarządzanie rejestrami lokalnymi</translation>
    </message>
    <message>
        <source>LOCAL_TASK_MANAGER</source>
        <translation>Zarządzanie zadaniami lokalnymi</translation>
    </message>
    <message>
        <source>LOGOUT_DIALOG_TIPS</source>
        <translation>Wylogować się z bieżącego konta?</translation>
    </message>
    <message>
        <source>METAL_INSULATED_WIRE_OR_RUBBER_CABLE</source>
        <translation>Izolowany przewód metalowy lub kabel gumowy</translation>
    </message>
    <message>
        <source>NETWORK_ANOMALY</source>
        <translation>Błąd sieci. Spróbuj ponownie później</translation>
    </message>
    <message>
        <source>NO_PICTURE_SELECTED</source>
        <translation>Nie wybrano obrazu</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_FAIL</source>
        <translation>Nie udało się zsynchronizować z urządzeniem</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_SUCCESS</source>
        <translation>Zsynchronizowano z urządzeniem</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_TO_DEVICE</source>
        <translation>Synchronizuj z urządzeniem</translation>
    </message>
    <message>
        <source>RRPORT_ATTRIBUTES_HAVE_BAD</source>
        <translation>Wykryto defekt</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_FAIL</source>
        <translation>Nie udało się zsynchronizować katalogu rejestru z urządzeniem</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_SUCCESS</source>
        <translation>Katalog rejestru zsynchronizowany z urządzeniem</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATABASE_OPEN_FAIL</source>
        <translation>Nie udało się otworzyć pliku bazy danych!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATA_FOLDER_READ_ONLY</source>
        <translation>Nie można zapisać ustawień: folder danych %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_INVALID_FILE</source>
        <translation>Przeciągnięto nieprawidłowy plik, wybierz obraz termowizyjny lub plik wideo!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_MORE_FILES</source>
        <translation>Obecnie można przeciągnąć tylko jeden plik...</translation>
    </message>
    <message>
        <source>THREE_DIMEN_FAIL_TIP</source>
        <translation>Nie udało się utworzyć widoku 3D!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_RESER_PERSPECTIVE</source>
        <translation>Resetuj widok</translation>
    </message>
    <message>
        <source>THREE_DIMEN_SAVE_FAIL_TIP</source>
        <translation>Nie udało się zapisać obrazu 3D!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_TIP_TEXT</source>
        <translation>Przeciągnij prawym przyciskiem, aby obrócić widok; kółkiem myszy powiększ</translation>
    </message>
    <message>
        <source>THREE_DIMEN_WRITE_FAIL</source>
        <translation>Nie można zapisać obrazu 3D w %1. Sprawdź, czy na dysku jest miejsce i czy folder jest zapisywalny.</translation>
    </message>
    <message>
        <source>THUMBNAIL_BAR_TITLE_TEXT</source>
        <translation>Miniatury</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_MONTH</source>
        <translation>Ostatni miesiąc</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_WEEK</source>
        <translation>Ostatni tydzień</translation>
    </message>
    <message>
        <source>TIME_LAST_THREE_MONTH</source>
        <translation>Ostatnie 3 miesiące</translation>
    </message>
    <message>
        <source>TITLE_SELECT_STANDING</source>
        <translation>Wybierz rejestr</translation>
    </message>
    <message>
        <source>TITLE_STANDING_NAME</source>
        <translation>Nazwa rejestru</translation>
    </message>
</context>
</TS>
