<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>CLOUD_FOLDER_NAME</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>CLOUD_MY_FILE</source>
        <translation>Meine Cloud-Dateien</translation>
    </message>
    <message>
        <source>CLOUD_PLEASE_ENTER</source>
        <translation>Bitte eingeben...</translation>
    </message>
    <message>
        <source>CLOUD_SURPLUS</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>CLOUD_TASK_STANDING_MANAGER</source>
        <translation>Cloud-Daten</translation>
    </message>
    <message>
        <source>CLOUD_TOTAL</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>CLOUD_DOWNLOAD_FOLDER_FAILED</source>
        <translation>Der Download-Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>CLOUD_FILE_DOWNLOAD_COMPLETE</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>CLOUD_FILE_HANDLE</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MANAGER</source>
        <translation>Cloud-Dateiverwaltung</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TITLE</source>
        <translation>Datei verschieben nach</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TO</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EMPTY</source>
        <translation>Darf nicht leer sein</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EXISTS</source>
        <translation>Der Name ist bereits vorhanden</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SELECT_FOLDER</source>
        <translation>Bitte Ordner wählen:</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SIZE</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>CLOUD_FILE_TYPE</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>CLOUD_FILE_UPDATE_TIME</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_FILE</source>
        <translation>Cloud-Dateien importieren</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_LAST_DEVICE</source>
        <translation>Zuletzt verwendetes Gerät</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_TIME</source>
        <translation>Zeitraum wählen</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_DEVICE</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME</source>
        <translation>Anmeldezeit</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_MAC</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>DOWNLOAD_EXCEL_TEMPLATE</source>
        <translation>Excel-Vorlagen herunterladen</translation>
    </message>
    <message>
        <source>DOWNLOAD_STANDING_SUCCESS</source>
        <translation>Register erfolgreich heruntergeladen</translation>
    </message>
    <message>
        <source>DOWNLOAD_TASK_SUCCESS</source>
        <translation>Aufgabe erfolgreich heruntergeladen</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_ERROR</source>
        <translation>Vorlage konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_SUCCESS</source>
        <translation>Vorlage erfolgreich heruntergeladen</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_IMAGE</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_VIDEO</source>
        <translation>Videoeigenschaften</translation>
    </message>
    <message>
        <source>FILE_RENAME</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>FILE_RENAME_TIPS</source>
        <translation>Der Dateiname darf nicht leer sein und keine Sonderzeichen enthalten!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_BATCH_ANALYSE</source>
        <translation>Stapelanalyse</translation>
    </message>
    <message>
        <source>FILE_MANAGER_CLOUD_INPUT</source>
        <translation>Aus Cloud importieren</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FAIL</source>
        <translation>Diese Dateien konnten nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FOLDER</source>
        <translation>Album löschen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_TIPS</source>
        <translation>Ausgewählte Dateien wirklich löschen?</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_FINISHED</source>
        <translation>Download abgeschlossen: %1 Dateien insgesamt, %2 erfolgreich heruntergeladen!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_WRITE_FAIL</source>
        <translation>Ein Download konnte nicht in %1 geschrieben werden und wurde nicht behalten. Prüfen Sie, ob der Datenträger Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FILE_RENAME</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FIRST_SETUP_TIPS</source>
        <translation>Bitte zuerst einen Ordner mit Infrarotbildern hinzufügen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_INPUT</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_MANAGER</source>
        <translation>Albenverwaltung</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FTP_LIST_FAIL</source>
        <translation>Die Dateiliste des Geräts konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL</source>
        <translation>%1 Dateien insgesamt, %2 ausgewählt</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_FOLDER</source>
        <translation>Neues Album</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_SUB_FOLDER</source>
        <translation>Neuer Unterordner</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NOTE_SAVE_FAIL</source>
        <translation>Die Textnotiz konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_OPEN_FOLDER</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_QUICK_REPORT</source>
        <translation>Schnellbericht</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_COMPANION_FAIL</source>
        <translation>Das Realbild konnte nicht mit seinem Infrarotbild umbenannt werden; diese Namen weichen jetzt voneinander ab:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FAIL</source>
        <translation>Diese Dateien konnten nicht umbenannt werden:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FOLDER</source>
        <translation>Album umbenennen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT_TIPS</source>
        <translation>Bitte zuerst eine Datei auswählen</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_LIST</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_THUMB</source>
        <translation>Miniaturansicht</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SMART_ANALYSE</source>
        <translation>Intelligente Analyse</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_COLLECT</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_CTIME</source>
        <translation>Änderungszeit</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_DEVICE</source>
        <translation>Gerätemodell</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_NAME</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_PTIME</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_SIZE</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SPACE_INPUT</source>
        <translation>Drahtloser Import</translation>
    </message>
    <message>
        <source>FILE_MANAGER_VOICE_NOTE_WRITE_FAIL</source>
        <translation>Die Sprachnotiz konnte nicht in %1 geschrieben werden und wird nicht abgespielt. Prüfen Sie, ob der Datenträger Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_AREA_DIMMING</source>
        <translation>Bereichsabdunklung</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_ALL</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_SELECT</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_DLINE</source>
        <translation>Temperaturdifferenzlinie</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_ELLIPSE</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POINT</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POLYGON</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_RECT</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_SLINE</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_DIAGONAL</source>
        <translation>Diagonal spiegeln</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_HORIZONTAL</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_VERTICALLY</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_COLLECT</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_RESET_SIZE</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_STROKE_TOOL</source>
        <translation>Automatische Kontur</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE</source>
        <translation>Dreiphasig</translation>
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
        <translation>Links drehen</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_RIGHT</source>
        <translation>Rechts drehen</translation>
    </message>
    <message>
        <source>HELP_PAGE_BACKGROUND_DOWNLOAD</source>
        <translation>Im Hintergrund laden</translation>
    </message>
    <message>
        <source>HELP_PAGE_CHECK_TIP</source>
        <translation>Bitte warten, Updates werden gesucht</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOADING_UPDATE</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_DATA</source>
        <translation>Als PDF</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_WRITE_FAIL</source>
        <translation>Das Update konnte nicht in %1 geschrieben werden. Prüfen Sie, ob der Datenträger Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>HELP_PAGE_ITREATION_INSTRUCTION</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>HELP_PAGE_LATEST_VERSION</source>
        <translation>Neueste Version ist installiert</translation>
    </message>
    <message>
        <source>HELP_PAGE_LOCAL_SYSTEM_VERSION</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>HELP_PAGE_MONITOR_RESOLUTION</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>HELP_PAGE_NEW_VERSION</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOW_VERSION</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message>
        <source>HELP_PAGE_OPEN_LINK</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_ADDRESS</source>
        <translation>Softwareadresse</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_LANGUAGE</source>
        <translation>Softwaresprache</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_VERSION</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_CHECK</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_NOW</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>HELP_PAGE_SYSTEM_LANGUAGE</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CHECK</source>
        <translation>Updatesuche</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_DOWNLOAD</source>
        <translation>Herunterladen und installieren</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_IGNORE</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_OPERATE</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_TITLE</source>
        <translation>Versionsupdate</translation>
    </message>
    <message>
        <source>HELP_PAGE_USER_MANUAL</source>
        <translation>Bedienungsanleitung</translation>
    </message>
    <message>
        <source>HELP_PAGE_VERSION_UPDATE</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_FILE</source>
        <translation>Die Bilddatei wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_SAVE_FILE</source>
        <translation>Die zu speichernde Datei wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>IMAGE_HISTOGRAM_OBJECT_INVALID</source>
        <translation>Für dieses Analyseobjekt ist kein Histogramm verfügbar!</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND</source>
        <translation>Temperaturverlauf</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND_ANALYSIS</source>
        <translation>Temperaturverlaufsanalyse</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_CUSTOM_MODE</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR1</source>
        <translation>Zu viele Bilder importiert, bitte erneut importieren!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR2</source>
        <translation>Zu viele Bilder im Ordner, Import nicht möglich!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_IMAGE_TREND</source>
        <translation>Verlaufsdiagramm erstellen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_PANORAMA</source>
        <translation>Panorama erstellen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT</source>
        <translation>Bilder zusammenfügen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS</source>
        <translation>Empfehlung: Überlappung benachbarter Bildbereiche ≥30 %, am besten als Panorama aufgenommen.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_MODE</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_PRECISE_MODE</source>
        <translation>Präzise</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_REBUILD_IMAGE</source>
        <translation>Rekonstruieren</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_RECENT_FILE_INPUT</source>
        <translation>Zuletzt importierte Dateien</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SUPER_REBUILD</source>
        <translation>Superauflösung</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR</source>
        <translation>Bitte zuerst ein gültiges Bild laden</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR</source>
        <translation>Bild konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR</source>
        <translation>Bitte zuerst ein gültiges Bild rekonstruieren</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SAVE_WRITE_FAIL</source>
        <translation>Das Bild konnte nicht in %1 geschrieben werden. Prüfen Sie, ob der Datenträger Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1</source>
        <translation>Bildtypen stimmen nicht überein</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2</source>
        <translation>Bildauflösungen stimmen nicht überein</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3</source>
        <translation>Temperaturdaten konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4</source>
        <translation>Y16-Daten konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5</source>
        <translation>Zusammenfügen fehlgeschlagen! Bitte gültige Bilder auswählen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL</source>
        <translation>Zusammenfügen fehlgeschlagen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR</source>
        <translation>Bitte zuerst Bilder erfolgreich zusammenfügen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR</source>
        <translation>Bitte zuerst einen Kurventyp ankreuzen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_FAIL</source>
        <translation>Der Temperaturverlauf konnte nicht exportiert werden!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1</source>
        <translation>Bitte zuerst ein Bild auswählen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2</source>
        <translation>Bitte mindestens zwei Bilder auswählen</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4</source>
        <translation>Bei gleichem Datum ist kein Zeitverlauf möglich; es wurde auf das Standard-Verlaufsdiagramm umgeschaltet. Bitte bestätigen!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_WRITE_FAIL</source>
        <translation>Der Temperaturverlauf konnte nicht in %1 geschrieben werden. Prüfen Sie, ob der Datenträger Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_ANALYSE</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_DATE_SORE</source>
        <translation>Zeitliche Reihenfolge</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AMBER_TYPE</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_BATCH</source>
        <translation>Stapelanalyse-Einstellungen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_OBJECT</source>
        <translation>Analyseobjekt-Einstellungen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ARCTIC_TYPE</source>
        <translation>Arktis</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BATCH_FIRST_PICTURES</source>
        <translation>Die Stapelanalyse zeigt %1 Bilder gleichzeitig: Die ersten %1 der %2 ausgewählten sind geöffnet, die übrigen nicht.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLACK_HOT</source>
        <translation>Schwarz heiß</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLUE_HOT</source>
        <translation>Blau heiß</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BODY_DRT</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CANCEL_COLLECT</source>
        <translation>Aus Favoriten entfernt</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLLECT_SUCCESS</source>
        <translation>Zu Favoriten hinzugefügt</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_NEW_PALETTE</source>
        <translation>Eigene Palette</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE</source>
        <translation>Eigene 5</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR</source>
        <translation>Eigene 4</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ONE</source>
        <translation>Eigene 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_SAVE_FAIL</source>
        <translation>Die Farbpaletten konnten nicht in %1 gespeichert werden (ist der Datenträger voll?). Sie bleiben in diesem Fenster: erneut bestätigen oder abbrechen.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_THREE</source>
        <translation>Eigene 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE</source>
        <translation>Eigene Paletten (höchstens 5)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TWO</source>
        <translation>Eigene 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_DIAGRAM</source>
        <translation>Temp.-Kurve</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_HISTOGRAM</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DEFINE_TYPE</source>
        <translation>Eigene Palette</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DIAGRAM_ERROR</source>
        <translation>Bitte zuerst ein Linien-Analyseobjekt auswählen!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DATA</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_REPORT</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FROM_IMAGE</source>
        <translation>Aus dem Bild</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FULL_TEMP_MATRIX</source>
        <translation>Temperaturmatrix (ganzes Bild)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_GREEN_HOT</source>
        <translation>Grün heiß</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HIGH_LIGHT</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HISTOGRAM_ERROR</source>
        <translation>Bitte zuerst ein Flächen-Analyseobjekt auswählen!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HOT_IRON</source>
        <translation>Glühendes Eisen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ICE_FIRE</source>
        <translation>Eis und Feuer</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_FUSION</source>
        <translation>Bildfusion</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_INPUT</source>
        <translation>JPG importieren</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVE</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVEAS</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IN_LIST</source>
        <translation>In der Liste</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IRON_RED</source>
        <translation>Eisenrot</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_ABOVE</source>
        <translation>Über der oberen Schwelle</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BELOW</source>
        <translation>Unter der unteren Schwelle</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BETWEEN</source>
        <translation>Zwischen den Schwellen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_DUAL</source>
        <translation>Über und unter den Schwellen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_NONE</source>
        <translation>Keine Isotherme</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ITEM_ALTITUDE</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_LAVA_TYPE</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_CARE</source>
        <translation>Medizin</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ONE</source>
        <translation>Medizin 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_TWO</source>
        <translation>Medizin 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ZERO</source>
        <translation>Medizin 0</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_AVERAGE</source>
        <translation>Name + Mittel</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_HIGH</source>
        <translation>Name + Max.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_LOW</source>
        <translation>Name + Min.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NO_OBJECT</source>
        <translation>Bitte zuerst ein Analyseobjekt hinzufügen!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OBJECT_DATA</source>
        <translation>Daten der Analyseobjekte</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_FAIL</source>
        <translation>Das Bild konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POINT_DESCRIPTION</source>
        <translation>Hinweise zur Bildüberlagerung:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES</source>
        <translation>Ortsnotiz</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_CONTRAST</source>
        <translation>Regenbogen Kontrast</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_ONE</source>
        <translation>Regenbogen 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_THREE</source>
        <translation>Regenbogen 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TWO</source>
        <translation>Regenbogen 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TYPE</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RECT_TEMP_MATRIX</source>
        <translation>Temperaturmatrix (Bereich)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RED_HOT</source>
        <translation>Rot heiß</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RESET</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_REVERSE_ICE_FIRE</source>
        <translation>Feuer und Eis</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVING</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SCALE_HIDE</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SELECT_PALETTE</source>
        <translation>Palette wählen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SEPIA_TYPE</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_AVERAGE</source>
        <translation>Mittel</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_STEPS_TYPE</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEMPER_LINE</source>
        <translation>Temperaturlinie</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEXT_NOTES</source>
        <translation>Textnotiz</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_THREED_MODE</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TIEM_POSITION</source>
        <translation>Zeit und Ort</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_ONE</source>
        <translation>Farbton 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_THREE</source>
        <translation>Farbton 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TWO</source>
        <translation>Farbton 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TYPE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_VOICE_NOTE_WRITE_FAIL</source>
        <translation>Die Sprachnotiz konnte nicht in %1 geschrieben werden und wird nicht abgespielt. Prüfen Sie, ob der Datenträger Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WHITE_HOT</source>
        <translation>Weiß heiß</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WINTER_TYPE</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_APP_NEXT_PROCESS</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_IMAGE_TIP</source>
        <translation>Dieses Bild kann nicht überlagert werden!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_WIZARD</source>
        <translation>Assistent Bildfusion</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_TIP</source>
        <translation>1. Einen Punkt im Infrarotbild anklicken. 2. Denselben Punkt im Realbild anklicken. 3. Für alle drei Punkte wiederholen.</translation>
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
        <translation>Bitte den richtigen Punkt wählen!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TWO</source>
        <translation>Punkt 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_FAIL</source>
        <translation>Einige Dateien konnten nicht geschrieben werden. Prüfen Sie den Exportordner.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVE_FAIL</source>
        <translation>Das Bild konnte nicht gespeichert werden. Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_SAVE_FAIL_TIP</source>
        <translation>Das fusionierte Bild konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_WARDNING_TIP</source>
        <translation>Bilder dürfen nicht überschrieben werden!</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_LENS</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_MARK</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_TITLE</source>
        <translation>Bildparameter</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_SN</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_TYPE</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_EMISS_TYPE</source>
        <translation>Emissionsgrad-Typ</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_FILE_SIZE</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_HIGH_TEMP_LENS</source>
        <translation>Hochtemperaturobjektiv</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_IR_RESOLUTION</source>
        <translation>IR-Auflösung</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_AREA</source>
        <translation>Messbereich (Fläche)</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_RANGE</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MICRO_LENS</source>
        <translation>Makroobjektiv</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MODIFY_TIME</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_SHOOT_TIME</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_STANDARD_LENS</source>
        <translation>Standardobjektiv</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_TELELENS</source>
        <translation>Teleobjektiv</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_VL_RESOLUTION</source>
        <translation>Realbild-Auflösung</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_WIDE_ANGLE_LENS</source>
        <translation>Weitwinkelobjektiv</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_X2_TELELENS</source>
        <translation>2×-Teleobjektiv</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_ATMOS_TRANSMISSIVITY</source>
        <translation>Atmosphärentemp.</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_EMISSIVITY</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_TITLE</source>
        <translation>Messparameter</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_FULL_DISTANCE</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_LIGHT_TRANSMISSIVITY</source>
        <translation>Optische Transmission</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_REFLECT_TEMPER</source>
        <translation>Reflektierte Temperatur</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_RELATIVE_HUMIDITY</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_LEFT</source>
        <translation>Spalte links einfügen</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_RIGHT</source>
        <translation>Spalte rechts einfügen</translation>
    </message>
    <message>
        <source>INSERT_ROW_DOWN</source>
        <translation>Zeile unterhalb einfügen</translation>
    </message>
    <message>
        <source>INSERT_ROW_UP</source>
        <translation>Zeile oberhalb einfügen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_DATA_ANALYSIS</source>
        <translation>Datenanalyse</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL</source>
        <translation>Defektstufe</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH</source>
        <translation>Kritischer Defekt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW</source>
        <translation>Allgemeiner Defekt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID</source>
        <translation>Schwerer Defekt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NOTHING</source>
        <translation>Keine Maßnahme nötig</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT</source>
        <translation>Empfehlung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1</source>
        <translation>Interne Verbindungen des Betriebsmittels prüfen und Prüfung im freigeschalteten Zustand planen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2</source>
        <translation>Isolation des Betriebsmittels prüfen und Prüfung im freigeschalteten Zustand planen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3</source>
        <translation>Gehäuse des Betriebsmittels auf Überhitzung prüfen und Prüfung im freigeschalteten Zustand planen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4</source>
        <translation>Auf dielektrische Verluste und Feuchtigkeit prüfen und Prüfung im freigeschalteten Zustand planen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5</source>
        <translation>Auf erhöhte dielektrische Verluste prüfen und baldmöglichst Prüfung im freigeschalteten Zustand planen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6</source>
        <translation>Verbundisolator auf Alterung prüfen und bei Bedarf ersetzen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1</source>
        <translation>Last sofort reduzieren oder zur Instandsetzung abschalten</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2</source>
        <translation>Sofort abschalten und Kontakte instand setzen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3</source>
        <translation>Sofort abschalten und Sicherung ersetzen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_4</source>
        <translation>Sofort abschalten und Wicklung prüfen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5</source>
        <translation>Sofort abschalten und magnetische Schirmung prüfen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1</source>
        <translation>Überwachung verstärken und Instandsetzung bei Gelegenheit planen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2</source>
        <translation>Kontakte verstärkt überwachen und Instandsetzung bei Gelegenheit planen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3</source>
        <translation>Sicherung verstärkt überwachen und Instandsetzung bei Gelegenheit planen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_4</source>
        <translation>Wicklungstemperatur verstärkt überwachen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5</source>
        <translation>Überwachung verstärken und Streufluss bei Gelegenheit prüfen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6</source>
        <translation>Isolator erneut messen und bei bestätigtem Wert ersetzen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1</source>
        <translation>Instandsetzung baldmöglichst planen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2</source>
        <translation>Kontakte baldmöglichst instand setzen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3</source>
        <translation>Sicherung baldmöglichst ersetzen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_4</source>
        <translation>Wicklung baldmöglichst prüfen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5</source>
        <translation>Magnetische Schirmung baldmöglichst prüfen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE</source>
        <translation>Defektart</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_1</source>
        <translation>Schlechter Kontakt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_10</source>
        <translation>Alterung des Verbundisolators</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_11</source>
        <translation>Erwärmung am Kabelendverschluss</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_2</source>
        <translation>Fehler in interner Verbindung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_3</source>
        <translation>Erwärmung durch dielektrische Verluste</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_4</source>
        <translation>Schlechter Sicherungskontakt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_5</source>
        <translation>Erwärmung durch Wirbelströme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_6</source>
        <translation>Erwärmung durch Streufluss</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_7</source>
        <translation>Überhitzte Isolation</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_8</source>
        <translation>Isolator mit geringem Widerstand</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_9</source>
        <translation>Isolator ohne Widerstand (Nullwert)</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1</source>
        <translation>Verbindung elektrischer Betriebsmittel mit Metallteilen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10</source>
        <translation>Trockendrossel</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10_1</source>
        <translation>Spule</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11</source>
        <translation>Transformator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11_1</source>
        <translation>Kessel</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12</source>
        <translation>Elektromotor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_1</source>
        <translation>Ständerwicklung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_2</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13</source>
        <translation>Stromwandler</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_1</source>
        <translation>Interne Verbindung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_2</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14</source>
        <translation>Spannungswandler</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14_1</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_15</source>
        <translation>Koppelkondensator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_16</source>
        <translation>Hochspannungsdurchführung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_17</source>
        <translation>Zinkoxid-Ableiter</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18</source>
        <translation>Isolator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_1</source>
        <translation>Porzellanisolator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_2</source>
        <translation>Verbundisolator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_19</source>
        <translation>Kabelendverschluss</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1_1</source>
        <translation>Verbinder und Klemmen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2</source>
        <translation>Verbindung von Metallteilen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_1</source>
        <translation>Verbinder und Klemmen</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_2</source>
        <translation>Abspannklemme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_3</source>
        <translation>Pressverbinder</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_4</source>
        <translation>Reparaturhülse</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_5</source>
        <translation>Parallelnutklemme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_6</source>
        <translation>Stromschlaufenklemme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_7</source>
        <translation>T-Klemme und Geräteklemme</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3</source>
        <translation>Trennschalter</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_1</source>
        <translation>Drehkopf</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_2</source>
        <translation>Messerkontakt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4</source>
        <translation>Metallischer Leiter</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4_1</source>
        <translation>Leiter</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_5</source>
        <translation>Sammelschiene</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6</source>
        <translation>Leistungsschalter</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_1</source>
        <translation>Beweglicher und fester Kontakt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_2</source>
        <translation>Zwischenkontakt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7</source>
        <translation>Stufenschalter</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_1</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_2</source>
        <translation>Interne Verbindung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_3</source>
        <translation>Isolation</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8</source>
        <translation>Durchführung</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8_1</source>
        <translation>Durchführungskopf</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9</source>
        <translation>Kondensator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9_1</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>LEDGER_ADD_TASK</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>LEDGER_ANALYSIS_OBJECTS_TWO_LEAST</source>
        <translation>Analyseobjekte (mindestens zwei)</translation>
    </message>
    <message>
        <source>LEDGER_AUTOTRACE</source>
        <translation>Automatische Kontur</translation>
    </message>
    <message>
        <source>LEDGER_MODIFY_TASK</source>
        <translation>Aufgabe ändern</translation>
    </message>
    <message>
        <source>LEDGER_NEW_TASK</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_LOCATION</source>
        <translation>Bitte Einsatzort der Aufgabe eingeben...</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_NAME</source>
        <translation>Bitte Namen der Aufgabe eingeben</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_ALBUM</source>
        <translation>Bitte ein Album auswählen</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_TASK_TIPS</source>
        <translation>Bitte vor dem Hochladen eine Aufgabe auswählen!</translation>
    </message>
    <message>
        <source>LEDGER_SAVE_AND_CONTINUE</source>
        <translation>Speichern und weiter</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_ALBUM</source>
        <translation>Ausgewähltes Album</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_DATE</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>LEDGER_SYNC_UPLOAD_TASK</source>
        <translation>Aufgaben synchronisieren und hochladen</translation>
    </message>
    <message>
        <source>LEDGER_TEMPLATE_WRITE_FAIL</source>
        <translation>Die Vorlage konnte nicht in %1 geschrieben werden. Prüfen Sie, ob der Datenträger Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>LEDGER_TITLE</source>
        <translation>Aufgabensynchronisierung</translation>
    </message>
    <message>
        <source>LEDGER_WAIT_SYNC_TASK</source>
        <translation>Zu synchronisierende Aufgaben</translation>
    </message>
    <message>
        <source>LEDGER_TASK_ALBUM_LIST</source>
        <translation>Alben der Aufgabe</translation>
    </message>
    <message>
        <source>LEDGER_TASK_LOCATION</source>
        <translation>Einsatzort</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME</source>
        <translation>Aufgabenname</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME_REPEAT_TIPS</source>
        <translation>Aufgabenname bereits vergeben, bitte ändern!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_TIME</source>
        <translation>Aufgabenzeit</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_FAIL_TIPS</source>
        <translation>Hochladen fehlgeschlagen, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_SUCCESS_TIPS</source>
        <translation>Erfolgreich hochgeladen!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR</source>
        <translation>Benutzername oder Passwort falsch!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTO_LOGIN</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT</source>
        <translation>Handynummer oder E-Mail eingeben</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_PASSWORD</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_LOGIN</source>
        <translation>Bitte anmelden</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_REMEMBER_PASSWORD</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_TIME_OUT</source>
        <translation>Keine Verbindung zum Server!</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_AVG_TEMPER</source>
        <translation>Mitteltemp.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_BAR_TITLE</source>
        <translation>Messergebnisse</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_CENTER_TEMPER</source>
        <translation>Mittenpunkt-Temp.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MAX_TEMPER</source>
        <translation>Max. Temp.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MIN_TEMPER</source>
        <translation>Min. Temp.</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_CHANGE_ACCOUNT</source>
        <translation>Konto wechseln</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGIN</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGOUT</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>MENU_WINDOW_FILE_MANAGER</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ALGORITHM</source>
        <translation>Bildoptimierung</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ANALYSE</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>MENU_WINDOW_REPORT_EDIT</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>MENU_WINDOW_TASK_STANDING</source>
        <translation>Aufgaben/Register</translation>
    </message>
    <message>
        <source>MENU_WINDOW_VIDEO_ANALYSE</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>MOTOR_A_INSULATION_ALLOWABLE_105_TEMPERATURE</source>
        <translation>Isolierstoffklasse A, zulässig 105℃</translation>
    </message>
    <message>
        <source>MOTOR_B_INSULATION_ALLOWABLE_130_TEMPERATURE</source>
        <translation>Isolierstoffklasse B, zulässig 130℃</translation>
    </message>
    <message>
        <source>MOTOR_E_INSULATION_ALLOWABLE_120_TEMPERATURE</source>
        <translation>Isolierstoffklasse E, zulässig 120℃</translation>
    </message>
    <message>
        <source>MOTOR_F_INSULATION_ALLOWABLE_155_TEMPERATURE</source>
        <translation>Isolierstoffklasse F, zulässig 155℃</translation>
    </message>
    <message>
        <source>MOTOR_H_INSULATION_ALLOWABLE_180_TEMPERATURE</source>
        <translation>Isolierstoffklasse H, zulässig 180℃</translation>
    </message>
    <message>
        <source>NODE_ADD_AFTER</source>
        <translation>Knoten danach einfügen</translation>
    </message>
    <message>
        <source>NODE_ADD_CHILD</source>
        <translation>Unterknoten hinzufügen</translation>
    </message>
    <message>
        <source>NODE_MOVE_DOWN</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>NODE_MOVE_UP</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ADHESIVE_TAPE</source>
        <translation>Klebeband</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ALUMINUM</source>
        <translation>Aluminiumblech</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ASPHALT</source>
        <translation>Asphalt</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_ALUMINUM</source>
        <translation>Schwarzes Aluminium</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_PAPER</source>
        <translation>Schwarzes Papier</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BRICK</source>
        <translation>Ziegel</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CAST_IRON</source>
        <translation>Gusseisen</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CONCRETE</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER</source>
        <translation>Kupferblech</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER_OXIDE</source>
        <translation>Kupferoxid</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_GYPSUM</source>
        <translation>Gips</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PAINT</source>
        <translation>Lack</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PLASTIC</source>
        <translation>PVC</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_POLY_CARBONATE</source>
        <translation>Polycarbonat</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUBBER</source>
        <translation>Gummi</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUST</source>
        <translation>Rost</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SKIN</source>
        <translation>Menschliche Haut</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SOIL</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_STAINLESS_STEEL</source>
        <translation>Edelstahl</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WATER</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WOOD</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>PAGE_ARTICLE</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>PAGE_GO_TO</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>PAGE_PAGE</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>PAGE_TOTAL</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>PUBLIC_ALL</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>PUBLIC_CLEAN</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_BLACK</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_BLUE</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_CYAN</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_GREEN</source>
        <translation>Grün</translation>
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
        <translation>Rot</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_SPRING_GREEN</source>
        <translation>Frühlingsgrün</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_VIOLET</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_WHITE</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_YELLOW</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>PUBLIC_COPY</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>PUBLIC_END_DATE</source>
        <translation>Enddatum</translation>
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
        <translation>Excel importieren</translation>
    </message>
    <message>
        <source>PUBLIC_NEW_NAME</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>PUBLIC_NO_DATA</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>PUBLIC_REAL_TIME</source>
        <translation>Tatsächliche Zeit</translation>
    </message>
    <message>
        <source>PUBLIC_RENAME</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>PUBLIC_SAVE_SUCCESS</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>PUBLIC_SEARCH</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>PUBLIC_STANDING</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>PUBLIC_START_DATE</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>PUBLIC_STATE</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>PUBLIC_STATE_SYNCHRONIZED</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>PUBLIC_SYSTEM_TIME</source>
        <translation>Systemzeit</translation>
    </message>
    <message>
        <source>PUBLIC_TASK</source>
        <translation>Aufgabe</translation>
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
        <translation>Gesamtdauer</translation>
    </message>
    <message>
        <source>PUBLIC_UNKNOW</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_AUTO</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLEAR</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_COLLAPSE</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CONFIRM</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_EXPAND</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_HIDE</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_LAST_PROCESS</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MANUAL</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MAXIMIZE</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MINIMIZE</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_OPEN</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_QUIT</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_RECOVER</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_REFRESH</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVE</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVEAS</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SHOW</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_TIPS</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_UNSAVE</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_AUTO_CUT</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_COPYRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DELTA</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DOWNLOAD</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_GENERATE_TIME</source>
        <translation>Erstellungszeit</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_TIPS</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_WARN</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MOUSE</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_OPEN_FILE_FAILED</source>
        <translation>Kein Programm zum Öffnen gefunden. Speicherort: %1</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_POINT</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT_POINT_MOUSE</source>
        <translation>Rechteck + Punkt + Maus</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RE_SELECTED</source>
        <translation>Neu auswählen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SELECTED_ALL</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SERIAL_NUMBER</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Time</source>
        <translation>Zeit</translation>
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
        <translation>Bitte mindestens ein Bild für den Bericht auswählen!</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP</source>
        <translation>Der Bericht hat nur eine Seite; sie kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP2</source>
        <translation>Die aktuelle Seite wirklich löschen</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP3</source>
        <translation>Die neue Seite ersetzt das aktuelle Deckblatt. Fortfahren?</translation>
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
        <translation>Der frühere Bericht kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING1</source>
        <translation>Hier können nur Infrarotbilder eingefügt werden!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING2</source>
        <translation>Das Bild konnte nicht importiert werden!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING3</source>
        <translation>Das Infrarotbild wurde vom ursprünglichen Pfad entfernt und kann nicht erneut analysiert werden!</translation>
    </message>
    <message>
        <source>REPORT_LOCAL_IMAGE</source>
        <translation>Lokales Bild</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_SMART_ANALYZE</source>
        <translation>Ergebnis der intelligenten Analyse</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_TEXT_ELEMENT</source>
        <translation>Bitte Text eingeben</translation>
    </message>
    <message>
        <source>REPORT_RECENT_SAVE_REPORT</source>
        <translation>Zuletzt gespeicherte Berichte</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_NORMAL_DIFF</source>
        <translation>Differenz anormal zu normal</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_PHASE</source>
        <translation>Auffällige Phase</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABS_TEMPERATURE</source>
        <translation>Absolute Temperatur</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_FOOTER</source>
        <translation>Fußzeile hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_HEADER</source>
        <translation>Kopfzeile hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_NUMBER</source>
        <translation>Seitenzahl hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_CENTRE</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_RIGHT</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ANALYZE_OBJECT</source>
        <translation>Analyseobjekt</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_A_PHASE</source>
        <translation>Phase A</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_BAD_SEVERITY</source>
        <translation>Schwere des Defekts</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_B_PHASE</source>
        <translation>Phase B</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CELL_SPAN</source>
        <translation>Zellen verbinden</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CHART_PARAMS</source>
        <translation>Diagrammparameter</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_COMPARED_OBJECTS</source>
        <translation>Vergleichsobjekte</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_C_PHASE</source>
        <translation>Phase C</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYED_CONTENTS</source>
        <translation>Angezeigte Inhalte</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYE_DATE_TIME</source>
        <translation>Datum und Uhrzeit anzeigen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ENV_TEMPERATURE</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_HORIZEN_MARGIN</source>
        <translation>Horizontaler Rand</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_PARAMS</source>
        <translation>Bildparameter</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_IR</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL</source>
        <translation>Normales Bild</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_VL</source>
        <translation>Realbild</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_INSERT_LOGO</source>
        <translation>Logo wählen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IS_BAD</source>
        <translation>Defekt</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DEFAULT</source>
        <translation>Standardlogo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DUMMY</source>
        <translation>Eigenes Logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_POSITION</source>
        <translation>Logoposition</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_NAME</source>
        <translation>Messbezeichnung</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_OBJECT</source>
        <translation>Messobjekt</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_TEMPERATURE</source>
        <translation>Gemessene Temperatur</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_NORMAL_PHASE</source>
        <translation>Normale Phase</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_MARGIN</source>
        <translation>Seitenränder</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_PARAMS</source>
        <translation>Seitenparameter</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATED_IMAGE</source>
        <translation>Bezugsbild</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATIVE_DIFF</source>
        <translation>Relative Temperaturdifferenz</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SELECT_LOGO_PATH</source>
        <translation>Logodatei wählen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SETTINGS</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES</source>
        <translation>Zelleigenschaften</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_COLUMNS</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_PARAMS</source>
        <translation>Tabellenparameter</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_ROWS</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE</source>
        <translation>Tabellentyp</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE</source>
        <translation>Vergleichstabelle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPREHENSIVE</source>
        <translation>Tabelle Gesamtprüfung</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECTION_TARGET</source>
        <translation>Tabelle Prüfobjekte</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECT_THERMAL</source>
        <translation>Tabelle Thermografieprüfung</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL</source>
        <translation>Normale Tabelle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT</source>
        <translation>Tabelle Analyseobjekte</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT_RISE</source>
        <translation>Tabelle Temperaturanstieg</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_PARAM</source>
        <translation>Parametertabelle</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_RELATIVE</source>
        <translation>Tabelle relative Temperaturdifferenz</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_SURFACE</source>
        <translation>Tabelle Oberflächentemperatur</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMPERATURE_DIFF</source>
        <translation>Temperaturdifferenz</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMP_TYPE</source>
        <translation>Temperaturart</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_NORMAL</source>
        <translation>Normaler Text</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_PARAMS</source>
        <translation>Textparameter</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_REMARK</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_TYPE</source>
        <translation>Textart</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_THERMAL_NUMBER</source>
        <translation>Thermogramm-Nr.</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_VERTICAL_MARGIN</source>
        <translation>Vertikaler Rand</translation>
    </message>
    <message>
        <source>REPORT_EDIT_ADD_TEMPLATE</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_DELETE_SELECT</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_FILE_INPUT</source>
        <translation>Dateien importieren</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_ARROW</source>
        <translation>Pfeil einfügen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_IMAGE</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TABLE</source>
        <translation>Tabelle einfügen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TEXT</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NEW_REPORT</source>
        <translation>Neuer Bericht</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NO_DEFAULT_TEMPLATE</source>
        <translation>Keine Vorlage für Inhaltsseiten gefunden; es kann kein Bericht erstellt werden.</translation>
    </message>
    <message>
        <source>REPORT_EDIT_PRINT_REPORT</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVEAS_REPORT</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVE_REPORT</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>REPORT_PAGE_DELETE</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER_ADD</source>
        <translation>Klicken, um eine Fußzeile hinzuzufügen</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER_ADD</source>
        <translation>Klicken, um eine Kopfzeile hinzuzufügen</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_DEFAULT</source>
        <translation>Neue Standardseite</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_LAST_TEMPLATE</source>
        <translation>Neue Seite aus letzter Vorlage</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_TEMPLATE</source>
        <translation>Neue Seite aus Vorlage</translation>
    </message>
    <message>
        <source>REPORT_PAGE_ZOOM_IN</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>REPORT_PAGE_ZOOM_OUT</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP2</source>
        <translation>Der Bericht wurde gespeichert!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP3</source>
        <translation>Der Bericht konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP4</source>
        <translation>Der Bericht konnte nicht gespeichert werden! Pfad und Dateiname dürfen keine Leerzeichen enthalten!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP5</source>
        <translation>Die Datei wird von einem anderen Programm verwendet. Bitte schließen und erneut versuchen!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_WRITE_FAIL</source>
        <translation>Der Bericht konnte nicht in %1 geschrieben werden. Prüfen Sie, ob der Datenträger Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_COMPARE</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_COMPREHENSIVE</source>
        <translation>Gesamtprüfung</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_THERMAL</source>
        <translation>Thermografieprüfung</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NORMAL</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NOTES</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_OBJECT</source>
        <translation>Analyseobjekte</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_PARAM</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_RELATIVE</source>
        <translation>Relative Temperaturdifferenz</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_SURFACE</source>
        <translation>Oberflächentemperatur</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_CONTENT</source>
        <translation>Inhaltsseite hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_COVER</source>
        <translation>Deckblatt hinzufügen</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_PAGE_QUANTITY</source>
        <translation>Anzahl neuer Seiten</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_CONTENT_PAGE</source>
        <translation>Inhaltsseite</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_PAGE</source>
        <translation>Deckblatt</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_TITLE</source>
        <translation>Infrarot-Prüfbericht</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DEFAULT</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_PAGE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_QUESTION</source>
        <translation>Diese Vorlage wirklich löschen?</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT</source>
        <translation>Vorlage exportieren</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT_WARNING</source>
        <translation>Die Vorlage konnte nicht exportiert werden!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT</source>
        <translation>Vorlage importieren</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_EXISTS</source>
        <translation>Diese Vorlage wurde bereits importiert; es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_WARNING</source>
        <translation>Die Vorlage konnte nicht importiert werden!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_MANAGE</source>
        <translation>Vorlagenverwaltung</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SELECT</source>
        <translation>Vorlage wählen</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SET_DEFAULT</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING1</source>
        <translation>Die aktuelle Seite enthält Infrarotbilder und kann kein Deckblatt sein!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING2</source>
        <translation>Die aktuelle Seite enthält keine Infrarotbilder und kann keine Inhaltsseite sein!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING3</source>
        <translation>Eine integrierte Vorlage kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_IMAGE</source>
        <translation>Inhaltsbilder</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_PAGE</source>
        <translation>Inhaltsseite</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_COVER_PAGE</source>
        <translation>Deckblatt</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_FINISHED_TIPS</source>
        <translation>Der Bericht wurde exportiert. Möchten Sie ihn öffnen?</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE</source>
        <translation>Weitere exportieren</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE_OVERWRITE</source>
        <translation>Diese Berichte sind bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE_RESULT</source>
        <translation>%1 von %2 Berichten wurden exportiert. Diese konnten nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_DEFAULT_POS</source>
        <translation>Standardposition der Analyseobjekte</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_LINE_CUROUS</source>
        <translation>Cursor für Linien-Analyseobjekte</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW</source>
        <translation>Koordinaten der Analyseobjekte anzeigen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CHOOSE_FILE</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_COLOR</source>
        <translation>Cursorfarbe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_INFO</source>
        <translation>Cursorinformationen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE</source>
        <translation>Beim Löschen eines Ordners auch die lokalen Dateien löschen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING</source>
        <translation>Entfernungseinheit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_FILE</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING</source>
        <translation>Persönliche Einstellungen exportieren</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_COLOR</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_SIZE</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_GLOBAL_CUROUS</source>
        <translation>Globale Temperaturskala</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM</source>
        <translation>Rückgängig-Schritte</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING</source>
        <translation>Persönliche Einstellungen importieren</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_LANGUAGE_SETTING</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ONEKEY_RECOVER</source>
        <translation>Mit einem Klick wiederherstellen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PIC_CUROUS</source>
        <translation>Bild-Temperaturskala</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING</source>
        <translation>Temperaturgenauigkeit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SETTING</source>
        <translation>Persönliche Einstellungen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_PARAM</source>
        <translation>Systemparameter</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_UNIT</source>
        <translation>Systemeinheiten</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_CODE</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_INCH</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_METER</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ</source>
        <translation>Mehrere Objekte auswählen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CUSTOM_DELETE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_DEACTIVE</source>
        <translation>Tastenkürzel deaktivieren (nach Neustart wieder aktiv)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME</source>
        <translation>Funktionsbereich</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR</source>
        <translation>Bild-Werkzeugleiste</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR</source>
        <translation>Bericht-Bearbeitungsleiste</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR</source>
        <translation>Video-Werkzeugleiste</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_NAME</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NAME</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS1</source>
        <translation>Tastenkürzel anklicken und neue Tastenkombination drücken</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS2</source>
        <translation>Ein markiertes Tastenkürzel ist bereits vergeben</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS</source>
        <translation>Cursor wählen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_LINE</source>
        <translation>Linie zeichnen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_MARK</source>
        <translation>Dreiphasen-Markierung</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_POINT</source>
        <translation>Punkt zeichnen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ</source>
        <translation>Analyseobjekt einfügen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH</source>
        <translation>Diagramm einfügen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM</source>
        <translation>Histogramm einfügen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_SETTING</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME</source>
        <translation>Bildsprung</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_STOP</source>
        <translation>Aufnahme beenden</translation>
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
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>SETTING_PAGE_PALETTE_SAVE</source>
        <translation>Farbskala</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT</source>
        <translation>Daten der intelligenten Analyse automatisch laden</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_LOGO</source>
        <translation>Standardlogo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_SETTING</source>
        <translation>Berichtsvorgaben</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DISTANCE</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EMISS</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE</source>
        <translation>Bericht nach dem Export öffnen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_OBJ_PARAM_INFO</source>
        <translation>Parameter der Analyseobjekte</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DATE</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DEVTYPE</source>
        <translation>Gerätemodell</translation>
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
        <translation>Bildparameter</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_TIME</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_DATE</source>
        <translation>Berichtsdatum</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_TIME</source>
        <translation>Berichtszeit</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SAVE_FORMAT</source>
        <translation>Berichtsformat</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SETTING</source>
        <translation>Berichtseinstellungen</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_TEMP_DIFF_INFO</source>
        <translation>Beschriftung der Analyseobjekte</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_CUROUS_MAX_MIN</source>
        <translation>Max. + Min.</translation>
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
        <translation>Die Einstellungen konnten nicht exportiert werden nach: %1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_EXPORT_SUCCESS</source>
        <translation>Die Einstellungen wurden exportiert.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY</source>
        <translation>Werkseinstellungen wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS</source>
        <translation>Die Werkseinstellungen wurden wiederhergestellt</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVING</source>
        <translation>Die Angaben wurden geändert. Speichern?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_SAVE_FAIL</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>STANDING_CHECK_NAME</source>
        <translation>Nach Registername suchen</translation>
    </message>
    <message>
        <source>STANDING_CREATE_TASK</source>
        <translation>Aufgabe erstellen</translation>
    </message>
    <message>
        <source>STANDING_DATA</source>
        <translation>Registerdaten</translation>
    </message>
    <message>
        <source>STANDING_DETAIL</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>STANDING_ERROR_MESSAGE</source>
        <translation>Verzeichnisstruktur oder Inhalt des Standardregisters fehlerhaft</translation>
    </message>
    <message>
        <source>STANDING_NAME</source>
        <translation>Registername</translation>
    </message>
    <message>
        <source>STANDING_NAME_ERROR</source>
        <translation>Der Registername darf nicht leer sein</translation>
    </message>
    <message>
        <source>STANDING_NAME_LABEL</source>
        <translation>Registername:</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE</source>
        <translation>Registerstruktur</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE_SHEET</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE_TREE</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>TASK_ADDRESS</source>
        <translation>Einsatzort:</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_FAIL</source>
        <translation>Aufgabenverzeichnis konnte nicht mit dem Gerät synchronisiert werden</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_SUCCESS</source>
        <translation>Aufgabenverzeichnis mit dem Gerät synchronisiert</translation>
    </message>
    <message>
        <source>TASK_DATA</source>
        <translation>Aufgabendaten</translation>
    </message>
    <message>
        <source>TASK_DEVICE_TYPE</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>TASK_EXPORT</source>
        <translation>Aufgaben exportieren</translation>
    </message>
    <message>
        <source>TASK_EXPORT_WRITE_FAIL</source>
        <translation>Die Aufgaben konnten nicht in %1 geschrieben werden. Prüfen Sie, ob der Datenträger Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>TASK_MY_TASK_LIST</source>
        <translation>Meine Aufgaben</translation>
    </message>
    <message>
        <source>TASK_NAME</source>
        <translation>Aufgabenname:</translation>
    </message>
    <message>
        <source>TASK_PATROL_PERSON</source>
        <translation>Prüfer:</translation>
    </message>
    <message>
        <source>TASK_PLEASE_ENTER_KEY</source>
        <translation>Bitte Suchbegriff eingeben</translation>
    </message>
    <message>
        <source>TASK_SYNC_TO_LOCAL</source>
        <translation>Lokal synchronisieren</translation>
    </message>
    <message>
        <source>TASK_TIME</source>
        <translation>Aufgabenzeit:</translation>
    </message>
    <message>
        <source>TEMPLATE_CIRCUIT_BREAKER</source>
        <translation>Leistungsschalter</translation>
    </message>
    <message>
        <source>TEMPLATE_CITY</source>
        <translation>##Stadt</translation>
    </message>
    <message>
        <source>TEMPLATE_CONSERVATOR</source>
        <translation>Ölausdehnungsgefäß</translation>
    </message>
    <message>
        <source>TEMPLATE_DISCONNECTOR</source>
        <translation>Trennschalter</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_BUSHING</source>
        <translation>Hochspannungsdurchführung</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_TRANSFORMER</source>
        <translation>Hochspannungstransformator</translation>
    </message>
    <message>
        <source>TEMPLATE_MAIN_TRANSFORMER</source>
        <translation>Haupttransformator</translation>
    </message>
    <message>
        <source>TEMPLATE_MV_BUSHING</source>
        <translation>Mittelspannungsdurchführung</translation>
    </message>
    <message>
        <source>TEMPLATE_RADIATOR</source>
        <translation>Kühler</translation>
    </message>
    <message>
        <source>TEMPLATE_SUBSTATION</source>
        <translation>##550-kV-Umspannwerk</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_FOCUS</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_SCREENSHOT</source>
        <translation>Autom. Aufnahme</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_TYPE</source>
        <translation>Modus autom. Aufnahme</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_BLACK_AND_WHITE_MODE</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECTED_TIME</source>
        <translation>Verbindungsdauer</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_BREAK</source>
        <translation>Verbindung unterbrochen, der Server antwortet nicht</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_DEVICE</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_FAILED</source>
        <translation>Verbindung zum Gerät fehlgeschlagen...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_NAME</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_TYPE</source>
        <translation>Verbindungsart wählen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTRAST_TEMPER</source>
        <translation>Vergleichstemperatur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTROL_DEVICE</source>
        <translation>Gerätesteuerung</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CREATE_OBJECT</source>
        <translation>Bitte zuerst ein Analyseobjekt hinzufügen!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_EXPORT_WRITE_FAIL</source>
        <translation>Die Kurven konnten nicht in %1 geschrieben werden. Prüfen Sie, ob der Datenträger Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_RESET_AXIS</source>
        <translation>Achsen zurücksetzen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_SCROLL_LEFT</source>
        <translation>Nach links blättern</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_SCROLL_RIGHT</source>
        <translation>Nach rechts blättern</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_FUNCTION</source>
        <translation>Datenfunktion</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_OBJECT_SELECT</source>
        <translation>Datenobjekte wählen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_CONNECTED</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_DISCONNECT</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_NOTCONNECTED</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_POS</source>
        <translation>Exportort</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_TYPE</source>
        <translation>Exportart</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FAR_FOCUS</source>
        <translation>Fern</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_PROTECT_MODE</source>
        <translation>Brandschutz (Basis)</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_SCENE_MODE</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FOCUS_CONTROL</source>
        <translation>Fokussteuerung</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FRAME_TYPE</source>
        <translation>Modus Aufnahme nach Bildzahl</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_ALARM</source>
        <translation>Hochtemperaturalarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_LOW_ALARM</source>
        <translation>Hoch- + Tieftemperaturalarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_TEMPER</source>
        <translation>Hohe Temp.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_COUNT</source>
        <translation>Anzahl Aufnahmen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_MODE</source>
        <translation>Bildmodus</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_ADDRESS</source>
        <translation>Ungültige IP-Adresse!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_VIDEO</source>
        <translation>Ungültige Videoauswahl!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_ALARM</source>
        <translation>Tieftemperaturalarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_TEMPER</source>
        <translation>Tiefe Temp.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_COMPEN</source>
        <translation>Manuelle Kompensation</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SCENE</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SHUTTER</source>
        <translation>Shutter (Verschluss)</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MEAR_FOCUS</source>
        <translation>Nah</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_NO_ALARM</source>
        <translation>Kein Alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_CURVE</source>
        <translation>Temp.-Kurve der Analyseobjekte</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_FULL</source>
        <translation>Höchstzahl an Analyseobjekten erreicht...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_NAME</source>
        <translation>Objektname</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TEMPER</source>
        <translation>Objekttemperatur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TYPE</source>
        <translation>Objekttyp</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_DISTANCE</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_EMISSIVITY</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_HUMIDITY</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_BOTTOM</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_CENTER</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_RIGHT</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_TOP</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_RECORD</source>
        <translation>Aufzeichnung öffnen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_VIDEO_FAILED</source>
        <translation>Aufzeichnung konnte nicht geöffnet werden...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_LIGHT</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PATH_BROWSER</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PAUSE_PLAYING</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_SPEED</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FAILED</source>
        <translation>Die Aufnahme konnte nicht gestartet werden. Ordner prüfen: %1</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FILE</source>
        <translation>Videodatei</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_SUCCESS</source>
        <translation>Aufzeichnung gespeichert</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_WRITE_FAILED</source>
        <translation>Die Aufnahme wurde beendet: Ihre Dateien in %1 konnten nicht weiter geschrieben werden (ist der Datenträger voll?). Das bis dahin Aufgenommene bleibt erhalten.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_REFLECT_TEMPER</source>
        <translation>Reflektierte Temperatur</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SAVE_IMAGE</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_FAILED</source>
        <translation>Standbild fehlgeschlagen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_PATH</source>
        <translation>Speicherpfad für Aufnahmen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_SUCCESS</source>
        <translation>Standbild gespeichert</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_WRITE_FAIL</source>
        <translation>Der Screenshot konnte nicht vollständig in %1 geschrieben werden (ist der Datenträger voll?).</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SEARCH_RECUSE_MODE</source>
        <translation>Suche und Rettung</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_ALL_OBJECT</source>
        <translation>Alle Objekte auswählen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_OBJECT</source>
        <translation>Bitte ein Analyseobjekt auswählen!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_HAXIS</source>
        <translation>Horizontale Achse anzeigen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_POSITION</source>
        <translation>Anzeigeposition</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_VAXIS</source>
        <translation>Vertikale Achse anzeigen</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SPACE_TIME</source>
        <translation>Aufnahmeintervall</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STAND_MODE</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_CAPTURE</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_PLAYING</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_RECORDING</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_TIME</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_CAPTURE</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_RECORDING</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_TIME</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TAKE_PICTURE</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_ALARM</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_CURVE</source>
        <translation>Temperaturkurve</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_THERMAL_DETECTION_MODE</source>
        <translation>Wärmeerkennung</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TIME_SPACE</source>
        <translation>Zeitintervall</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_STANDARD</source>
        <translation>Standardtyp</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SHEETS</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_PARAM</source>
        <translation>Videoparameter</translation>
    </message>
    <message>
        <source>ADD_STANDING</source>
        <translation>Register hinzufügen</translation>
    </message>
    <message>
        <source>CATALOG_SYNC_TO_DEVICE</source>
        <translation>Verzeichnis mit dem Gerät synchronisieren</translation>
    </message>
    <message>
        <source>CATALOG_UPLOAD_CLOUD</source>
        <translation>Verzeichnis in die Cloud hochladen</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_ELECTRICAL_EQUIPMENT_AND_METAL_COMPONENT</source>
        <translation>Verbindung elektrischer Betriebsmittel mit Metallteilen</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_METAL_PART_METAL_PARTS</source>
        <translation>Verbindung von Metallteilen</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_COLUMN</source>
        <translation>Ganze Spalte löschen</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_ROW</source>
        <translation>Ganze Zeile löschen</translation>
    </message>
    <message>
        <source>DEVICE_TASK_STANDING_MANAGER</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_CONTENT_TIPS</source>
        <translation>Bitte Berichtsinhalt wählen</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_IMAGE_TIPS</source>
        <translation>Bitte Bilder für den Bericht wählen</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_PATH_TIPS</source>
        <translation>Ordner %1 mit seinem gesamten Inhalt löschen?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_REFUSED</source>
        <translation>Dieser Ordner kann nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_TIPS</source>
        <translation>Ausgewählten Ordner wirklich löschen?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_TIPS</source>
        <translation>Bitte zuerst einen Ordner auswählen</translation>
    </message>
    <message>
        <source>FUSE</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>LOCAL_STANDING_MANAGER</source>
        <translation>Lokale Registerverwaltung</translation>
    </message>
    <message>
        <source>LOCAL_TASK_MANAGER</source>
        <translation>Lokale Aufgabenverwaltung</translation>
    </message>
    <message>
        <source>LOGOUT_DIALOG_TIPS</source>
        <translation>Vom aktuellen Konto abmelden?</translation>
    </message>
    <message>
        <source>METAL_INSULATED_WIRE_OR_RUBBER_CABLE</source>
        <translation>Isolierter Metalldraht oder Gummikabel</translation>
    </message>
    <message>
        <source>NETWORK_ANOMALY</source>
        <translation>Netzwerkfehler. Bitte später erneut versuchen</translation>
    </message>
    <message>
        <source>NO_PICTURE_SELECTED</source>
        <translation>Kein Bild ausgewählt</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_FAIL</source>
        <translation>Synchronisierung mit dem Gerät fehlgeschlagen</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_SUCCESS</source>
        <translation>Mit dem Gerät synchronisiert</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_TO_DEVICE</source>
        <translation>Mit dem Gerät synchronisieren</translation>
    </message>
    <message>
        <source>RRPORT_ATTRIBUTES_HAVE_BAD</source>
        <translation>Defekt gefunden</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_FAIL</source>
        <translation>Registerverzeichnis konnte nicht mit dem Gerät synchronisiert werden</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_SUCCESS</source>
        <translation>Registerverzeichnis mit dem Gerät synchronisiert</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATABASE_OPEN_FAIL</source>
        <translation>Datenbankdatei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATA_FOLDER_READ_ONLY</source>
        <translation>Einstellungen können nicht gespeichert werden: Der Datenordner %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_INVALID_FILE</source>
        <translation>Ungültige Datei abgelegt, bitte ein Infrarotbild oder eine Videodatei wählen!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_MORE_FILES</source>
        <translation>Derzeit kann nur eine einzelne Datei abgelegt werden...</translation>
    </message>
    <message>
        <source>THREE_DIMEN_FAIL_TIP</source>
        <translation>Die 3D-Ansicht konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_RESER_PERSPECTIVE</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>THREE_DIMEN_SAVE_FAIL_TIP</source>
        <translation>Das 3D-Bild konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_TIP_TEXT</source>
        <translation>Mit gedrückter rechter Maustaste ziehen zum Drehen; Mausrad zum Zoomen</translation>
    </message>
    <message>
        <source>THREE_DIMEN_WRITE_FAIL</source>
        <translation>Das 3D-Bild konnte nicht in %1 geschrieben werden. Prüfen Sie, ob der Datenträger Platz hat und der Ordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>THUMBNAIL_BAR_TITLE_TEXT</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_MONTH</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_WEEK</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>TIME_LAST_THREE_MONTH</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <source>TITLE_SELECT_STANDING</source>
        <translation>Register wählen</translation>
    </message>
    <message>
        <source>TITLE_STANDING_NAME</source>
        <translation>Registername</translation>
    </message>
</context>
</TS>
