<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>QObject</name>
    <message>
        <source>CLOUD_FOLDER_NAME</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>CLOUD_MY_FILE</source>
        <translation>Os meus ficheiros na nuvem</translation>
    </message>
    <message>
        <source>CLOUD_PLEASE_ENTER</source>
        <translation>Introduza...</translation>
    </message>
    <message>
        <source>CLOUD_SURPLUS</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>CLOUD_TASK_STANDING_MANAGER</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>CLOUD_TOTAL</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>CLOUD_DOWNLOAD_FOLDER_FAILED</source>
        <translation>Não é possível criar a pasta de transferências %1.</translation>
    </message>
    <message>
        <source>CLOUD_FILE_DOWNLOAD_COMPLETE</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>CLOUD_FILE_HANDLE</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MANAGER</source>
        <translation>Gestão de ficheiros na nuvem</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TITLE</source>
        <translation>Mover o ficheiro para</translation>
    </message>
    <message>
        <source>CLOUD_FILE_MOVE_TO</source>
        <translation>Mover para</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EMPTY</source>
        <translation>Não pode estar vazio</translation>
    </message>
    <message>
        <source>CLOUD_FILE_NAME_EXISTS</source>
        <translation>O nome já existe</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SELECT_FOLDER</source>
        <translation>Selecione uma pasta:</translation>
    </message>
    <message>
        <source>CLOUD_FILE_SIZE</source>
        <translation>Tamanho acumulado</translation>
    </message>
    <message>
        <source>CLOUD_FILE_TYPE</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>CLOUD_FILE_UPDATE_TIME</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_FILE</source>
        <translation>Importar ficheiros da nuvem</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_LAST_DEVICE</source>
        <translation>Último dispositivo usado</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_SELECT_TIME</source>
        <translation>Selecionar período</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_DEVICE</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_LOGIN_TIME</source>
        <translation>Hora de início de sessão</translation>
    </message>
    <message>
        <source>CLOUD_IMPORT_TABLE_HEAD_MAC</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>DOWNLOAD_EXCEL_TEMPLATE</source>
        <translation>Transferir modelos Excel</translation>
    </message>
    <message>
        <source>DOWNLOAD_STANDING_SUCCESS</source>
        <translation>Registo transferido</translation>
    </message>
    <message>
        <source>DOWNLOAD_TASK_SUCCESS</source>
        <translation>Tarefa transferida</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_ERROR</source>
        <translation>Falha ao transferir o modelo</translation>
    </message>
    <message>
        <source>DOWNLOAD_TEMPLATE_SUCCESS</source>
        <translation>Modelo transferido</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_IMAGE</source>
        <translation>Propriedades da imagem</translation>
    </message>
    <message>
        <source>FILE_ATTRIBUTE_TITEL_VIDEO</source>
        <translation>Propriedades do vídeo</translation>
    </message>
    <message>
        <source>FILE_RENAME</source>
        <translation>Mudar o nome do ficheiro</translation>
    </message>
    <message>
        <source>FILE_RENAME_TIPS</source>
        <translation>O nome do ficheiro não pode estar vazio nem conter caracteres especiais!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_BATCH_ANALYSE</source>
        <translation>Análise em lote</translation>
    </message>
    <message>
        <source>FILE_MANAGER_CLOUD_INPUT</source>
        <translation>Importar da nuvem</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FAIL</source>
        <translation>Não foi possível eliminar estes ficheiros:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_FOLDER</source>
        <translation>Eliminar álbum</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DELETE_TIPS</source>
        <translation>Eliminar os ficheiros selecionados?</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_FINISHED</source>
        <translation>Transferência concluída: %1 ficheiros no total, %2 transferidos com êxito!</translation>
    </message>
    <message>
        <source>FILE_MANAGER_DOWNLOAD_WRITE_FAIL</source>
        <translation>Não foi possível gravar uma transferência em %1 e ela não foi mantida. Verifique se o disco tem espaço e se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FILE_RENAME</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FIRST_SETUP_TIPS</source>
        <translation>Adicione primeiro uma pasta de imagens de infravermelhos</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_INPUT</source>
        <translation>Importar pasta</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FOLDER_MANAGER</source>
        <translation>Gestão de álbuns</translation>
    </message>
    <message>
        <source>FILE_MANAGER_FTP_LIST_FAIL</source>
        <translation>Não foi possível ler a lista de ficheiros do dispositivo: %1</translation>
    </message>
    <message>
        <source>FILE_MANAGER_LABEL</source>
        <translation>%1 ficheiros no total, %2 selecionados</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NAME</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_FOLDER</source>
        <translation>Novo álbum</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NEW_SUB_FOLDER</source>
        <translation>Nova subpasta</translation>
    </message>
    <message>
        <source>FILE_MANAGER_NOTE_SAVE_FAIL</source>
        <translation>Não foi possível guardar a nota de texto:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_OPEN_FOLDER</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>FILE_MANAGER_QUICK_REPORT</source>
        <translation>Relatório rápido</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_COMPANION_FAIL</source>
        <translation>Não foi possível mudar o nome da imagem visível com a sua imagem de infravermelhos; estes nomes agora diferem:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FAIL</source>
        <translation>Não foi possível mudar o nome destes ficheiros:</translation>
    </message>
    <message>
        <source>FILE_MANAGER_RENAME_FOLDER</source>
        <translation>Mudar o nome do álbum</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SELECT_TIPS</source>
        <translation>Selecione primeiro um ficheiro</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_LIST</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SHOW_THUMB</source>
        <translation>Vista de miniaturas</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SMART_ANALYSE</source>
        <translation>Análise inteligente</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_COLLECT</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_CTIME</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_DEVICE</source>
        <translation>Modelo do dispositivo</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_NAME</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_PTIME</source>
        <translation>Data de captura</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SORT_SIZE</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>FILE_MANAGER_SPACE_INPUT</source>
        <translation>Importação sem fios</translation>
    </message>
    <message>
        <source>FILE_MANAGER_VOICE_NOTE_WRITE_FAIL</source>
        <translation>Não foi possível gravar a nota de voz em %1 e ela não é reproduzida. Verifique se o disco tem espaço e se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_AREA_DIMMING</source>
        <translation>Escurecimento de zona</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_ALL</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DELETE_SELECT</source>
        <translation>Eliminar seleção</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_DLINE</source>
        <translation>Linha de diferença de temperatura</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_ELLIPSE</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POINT</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_POLYGON</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_RECT</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_DRAW_SLINE</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_DIAGONAL</source>
        <translation>Inverter na diagonal</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_HORIZONTAL</source>
        <translation>Inverter na horizontal</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_FLIP_VERTICALLY</source>
        <translation>Inverter na vertical</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_COLLECT</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_ITEM_SELECT</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_RESET_SIZE</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_STROKE_TOOL</source>
        <translation>Contorno automático</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE</source>
        <translation>Trifásico</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_A</source>
        <translation>Fase A</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_B</source>
        <translation>Fase B</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_THREE_PHASE_C</source>
        <translation>Fase C</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_LEFT</source>
        <translation>Rodar para a esquerda</translation>
    </message>
    <message>
        <source>GRAPHICS_TOOL_TURN_RIGHT</source>
        <translation>Rodar para a direita</translation>
    </message>
    <message>
        <source>HELP_PAGE_BACKGROUND_DOWNLOAD</source>
        <translation>Transferir em segundo plano</translation>
    </message>
    <message>
        <source>HELP_PAGE_CHECK_TIP</source>
        <translation>A procurar atualizações, aguarde</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOADING_UPDATE</source>
        <translation>A transferir a atualização</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_DATA</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>HELP_PAGE_DOWNLOAD_WRITE_FAIL</source>
        <translation>Não foi possível gravar a atualização em %1. Verifique se o disco tem espaço e se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>HELP_PAGE_ITREATION_INSTRUCTION</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>HELP_PAGE_LATEST_VERSION</source>
        <translation>Já tem a versão mais recente</translation>
    </message>
    <message>
        <source>HELP_PAGE_LOCAL_SYSTEM_VERSION</source>
        <translation>Sistema local</translation>
    </message>
    <message>
        <source>HELP_PAGE_MONITOR_RESOLUTION</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>HELP_PAGE_NEW_VERSION</source>
        <translation>Nova versão</translation>
    </message>
    <message>
        <source>HELP_PAGE_NOW_VERSION</source>
        <translation>Versão atual</translation>
    </message>
    <message>
        <source>HELP_PAGE_OPEN_LINK</source>
        <translation>Abrir ligação</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_ADDRESS</source>
        <translation>Localização do software</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_LANGUAGE</source>
        <translation>Idioma do software</translation>
    </message>
    <message>
        <source>HELP_PAGE_SOFTWARE_VERSION</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_CHECK</source>
        <translation>Procurar atualizações ao iniciar</translation>
    </message>
    <message>
        <source>HELP_PAGE_START_NOW</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>HELP_PAGE_SYSTEM_LANGUAGE</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CHECK</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_CLOSE</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_DOWNLOAD</source>
        <translation>Transferir e instalar</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_IGNORE</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_OPERATE</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>HELP_PAGE_UPDATE_TITLE</source>
        <translation>Atualização de versão</translation>
    </message>
    <message>
        <source>HELP_PAGE_USER_MANUAL</source>
        <translation>Instruções de utilização</translation>
    </message>
    <message>
        <source>HELP_PAGE_VERSION_UPDATE</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_FILE</source>
        <translation>Ficheiro de imagem não encontrado!</translation>
    </message>
    <message>
        <source>IMAGE_CANNOT_FIND_SAVE_FILE</source>
        <translation>Ficheiro a guardar não encontrado!</translation>
    </message>
    <message>
        <source>IMAGE_HISTOGRAM_OBJECT_INVALID</source>
        <translation>O histograma não está disponível para este objeto de análise!</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND</source>
        <translation>Tendência de temperatura</translation>
    </message>
    <message>
        <source>IMAGE_TEMP_TREND_ANALYSIS</source>
        <translation>Análise de tendência de temperatura</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_CUSTOM_MODE</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR1</source>
        <translation>Demasiadas imagens importadas, importe novamente!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_FILE_INPUT_ERROR2</source>
        <translation>Demasiadas imagens na pasta, não é possível importar!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_IMAGE_TREND</source>
        <translation>Gerar gráfico de tendência</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_GENERATE_PANORAMA</source>
        <translation>Criar panorama</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT</source>
        <translation>União de imagens</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS</source>
        <translation>Sugestão: sobreposição entre zonas de imagem vizinhas ≥30%, de preferência em captura panorâmica.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_MODE</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_PRECISE_MODE</source>
        <translation>Preciso</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_REBUILD_IMAGE</source>
        <translation>Reconstruir</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_RECENT_FILE_INPUT</source>
        <translation>Ficheiros importados recentemente</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_SUPER_REBUILD</source>
        <translation>Super-resolução</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR</source>
        <translation>Carregue primeiro uma imagem válida</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR</source>
        <translation>Falha ao abrir a imagem</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR</source>
        <translation>Reconstrua primeiro uma imagem válida</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SAVE_WRITE_FAIL</source>
        <translation>Não foi possível escrever a imagem em %1. Verifique se o disco tem espaço e se a pasta pode ser escrita.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR1</source>
        <translation>Os tipos de imagem não coincidem</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR2</source>
        <translation>As resoluções de imagem não coincidem</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR3</source>
        <translation>Falha ao ler os dados de temperatura</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR4</source>
        <translation>Falha ao ler os dados Y16</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5</source>
        <translation>Falha na união! Selecione imagens válidas</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_FAIL</source>
        <translation>Falha na união</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR</source>
        <translation>Una primeiro as imagens com êxito</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_ERROR</source>
        <translation>Assinale primeiro um tipo de curva</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_EXPORT_FAIL</source>
        <translation>Não foi possível exportar a tendência de temperatura!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1</source>
        <translation>Selecione primeiro uma imagem</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2</source>
        <translation>Selecione pelo menos duas imagens</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4</source>
        <translation>Com a mesma data não há tendência temporal; foi aplicado o gráfico predefinido. Confirme!</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TIPS_TREND_WRITE_FAIL</source>
        <translation>Não foi possível gravar a tendência de temperatura em %1. Verifique se o disco tem espaço e se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_ANALYSE</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>IMAGE_ALGORITHM_TREND_DATE_SORE</source>
        <translation>Ordem cronológica</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AMBER_TYPE</source>
        <translation>Âmbar</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_BATCH</source>
        <translation>Definições da análise em lote</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ANALYSE_OBJECT</source>
        <translation>Definições dos objetos de análise</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ARCTIC_TYPE</source>
        <translation>Ártico</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_AUDIO_NOTES</source>
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BATCH_FIRST_PICTURES</source>
        <translation>A análise em lote mostra %1 imagens de cada vez: as primeiras %1 das %2 selecionadas estão abertas, as restantes não.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLACK_HOT</source>
        <translation>Preto quente</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BLUE_HOT</source>
        <translation>Azul quente</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_BODY_DRT</source>
        <translation>Corpo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CANCEL_COLLECT</source>
        <translation>Removido dos favoritos</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLLECT_SUCCESS</source>
        <translation>Adicionado aos favoritos</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_COLOR</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_NEW_PALETTE</source>
        <translation>Paleta própria</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE</source>
        <translation>Própria 5</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR</source>
        <translation>Própria 4</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_ONE</source>
        <translation>Própria 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_SAVE_FAIL</source>
        <translation>Não foi possível guardar as paletas em %1 (o disco está cheio?). Continuam nesta janela: confirme de novo ou cancele.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_THREE</source>
        <translation>Própria 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TITLE</source>
        <translation>Paletas próprias (5 no máximo)</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_CUSTOM_PALETTE_TWO</source>
        <translation>Própria 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_DIAGRAM</source>
        <translation>Curva de temp.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DATA_HISTOGRAM</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DEFINE_TYPE</source>
        <translation>Paleta própria</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_DIAGRAM_ERROR</source>
        <translation>Selecione primeiro um objeto de análise de linha!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_DATA</source>
        <translation>Exportar dados</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_REPORT</source>
        <translation>Exportar relatório</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FROM_IMAGE</source>
        <translation>Da imagem</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_FULL_TEMP_MATRIX</source>
        <translation>Matriz de temperatura completa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_GREEN_HOT</source>
        <translation>Verde quente</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HIGH_LIGHT</source>
        <translation>Realçar</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HISTOGRAM_ERROR</source>
        <translation>Selecione primeiro um objeto de análise de área!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_HOT_IRON</source>
        <translation>Ferro em brasa</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ICE_FIRE</source>
        <translation>Gelo e fogo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_FUSION</source>
        <translation>Fusão de imagens</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_INPUT</source>
        <translation>Importar JPG</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVE</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IMAGE_SAVEAS</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IN_LIST</source>
        <translation>Na lista</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_IRON_RED</source>
        <translation>Vermelho ferro</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_ABOVE</source>
        <translation>Acima do limiar alto</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BELOW</source>
        <translation>Abaixo do limiar baixo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_BETWEEN</source>
        <translation>Entre os limiares</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_DUAL</source>
        <translation>Acima e abaixo dos limiares</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ISOTHERM_NONE</source>
        <translation>Sem isotérmica</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_ITEM_ALTITUDE</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_LAVA_TYPE</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_CARE</source>
        <translation>Médico</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ONE</source>
        <translation>Médico 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_TWO</source>
        <translation>Médico 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_MEDICAL_ZERO</source>
        <translation>Médico 0</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_AVERAGE</source>
        <translation>Nome + Méd.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_HIGH</source>
        <translation>Nome + Máx.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NAME_LOW</source>
        <translation>Nome + Mín.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_NO_OBJECT</source>
        <translation>Adicione primeiro um objeto de análise!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OBJECT_DATA</source>
        <translation>Dados dos objetos de análise</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_OPEN_FAIL</source>
        <translation>Falha ao abrir a imagem!</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POINT_DESCRIPTION</source>
        <translation>Instruções de sobreposição:</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_POS_NOTES</source>
        <translation>Nota de local</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_CONTRAST</source>
        <translation>Arco-íris contraste</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_ONE</source>
        <translation>Arco-íris 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_THREE</source>
        <translation>Arco-íris 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TWO</source>
        <translation>Arco-íris 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RAINBOW_TYPE</source>
        <translation>Arco-íris</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RECT_TEMP_MATRIX</source>
        <translation>Matriz de temperatura da área</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RED_HOT</source>
        <translation>Vermelho quente</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_RESET</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_REVERSE_ICE_FIRE</source>
        <translation>Fogo e gelo</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVING</source>
        <translation>A guardar...</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SCALE_HIDE</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SELECT_PALETTE</source>
        <translation>Escolher paleta</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SEPIA_TYPE</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_AVERAGE</source>
        <translation>Méd.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_HIGH</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_LOW</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SHOW_NAME</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_STEPS_TYPE</source>
        <translation>Degraus</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEMPER_LINE</source>
        <translation>Linha de temperatura</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TEXT_NOTES</source>
        <translation>Nota de texto</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_THREED_MODE</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TIEM_POSITION</source>
        <translation>Data e local</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_ONE</source>
        <translation>Tom 1</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_THREE</source>
        <translation>Tom 3</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TWO</source>
        <translation>Tom 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_TINT_TYPE</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_VOICE_NOTE_WRITE_FAIL</source>
        <translation>Não foi possível gravar a nota de voz em %1 e ela não é reproduzida. Verifique se o disco tem espaço e se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WHITE_HOT</source>
        <translation>Branco quente</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_WINTER_TYPE</source>
        <translation>Inverno</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_APP_NEXT_PROCESS</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_IMAGE_TIP</source>
        <translation>Esta imagem não pode ser fundida!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_WIZARD</source>
        <translation>Assistente de fusão de imagens</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_ITEM_TIP</source>
        <translation>1. Clique num ponto da imagem de infravermelhos. 2. Clique no mesmo ponto da imagem visível. 3. Repita para os três pontos.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_ONE</source>
        <translation>Ponto 1</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_THREE</source>
        <translation>Ponto 3</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TIP</source>
        <translation>Selecione o ponto correto!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_POINT_TWO</source>
        <translation>Ponto 2</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_EXPORT_FAIL</source>
        <translation>Não foi possível gravar alguns arquivos. Verifique a pasta de exportação.</translation>
    </message>
    <message>
        <source>IMAGE_ANALYSE_SAVE_FAIL</source>
        <translation>Não foi possível salvar a imagem. As suas alterações foram mantidas.</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_SAVE_FAIL_TIP</source>
        <translation>Não foi possível salvar a imagem fundida!</translation>
    </message>
    <message>
        <source>IMAGE_FUSION_WARDNING_TIP</source>
        <translation>As imagens não podem ser substituídas!</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_LENS</source>
        <translation>Objetiva</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_MARK</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_BAR_TITLE</source>
        <translation>Parâmetros da imagem</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_SN</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_DEVICE_TYPE</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_EMISS_TYPE</source>
        <translation>Tipo de emissividade</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_FILE_SIZE</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_HIGH_TEMP_LENS</source>
        <translation>Objetiva de alta temp.</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_IR_RESOLUTION</source>
        <translation>Resolução IV</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_AREA</source>
        <translation>Área de medição</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MEASURE_RANGE</source>
        <translation>Gama de medição</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MICRO_LENS</source>
        <translation>Objetiva macro</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_MODIFY_TIME</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_SHOOT_TIME</source>
        <translation>Data de captura</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_STANDARD_LENS</source>
        <translation>Objetiva normal</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_TELELENS</source>
        <translation>Teleobjetiva</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_VL_RESOLUTION</source>
        <translation>Resolução visível</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_WIDE_ANGLE_LENS</source>
        <translation>Grande angular</translation>
    </message>
    <message>
        <source>IMAGE_PARAM_X2_TELELENS</source>
        <translation>Teleobjetiva ×2</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_ATMOS_TRANSMISSIVITY</source>
        <translation>Temp. atmosférica</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_EMISSIVITY</source>
        <translation>Emissividade</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_BAR_TITLE</source>
        <translation>Parâmetros de medição</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_FULL_DISTANCE</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_LIGHT_TRANSMISSIVITY</source>
        <translation>Transmissividade ótica</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_REFLECT_TEMPER</source>
        <translation>Temperatura refletida</translation>
    </message>
    <message>
        <source>INFRARED_PARAM_RELATIVE_HUMIDITY</source>
        <translation>Humidade relativa</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_LEFT</source>
        <translation>Inserir coluna à esquerda</translation>
    </message>
    <message>
        <source>INSERT_COLUMN_RIGHT</source>
        <translation>Inserir coluna à direita</translation>
    </message>
    <message>
        <source>INSERT_ROW_DOWN</source>
        <translation>Inserir linha abaixo</translation>
    </message>
    <message>
        <source>INSERT_ROW_UP</source>
        <translation>Inserir linha acima</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_DATA_ANALYSIS</source>
        <translation>Análise de dados</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL</source>
        <translation>Nível de defeito</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR</source>
        <translation>Avaria</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH</source>
        <translation>Defeito crítico</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW</source>
        <translation>Defeito ligeiro</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID</source>
        <translation>Defeito grave</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_NOTHING</source>
        <translation>Sem ação necessária</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT</source>
        <translation>Recomendação</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1</source>
        <translation>Verificar as ligações internas do equipamento e programar um ensaio fora de tensão</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2</source>
        <translation>Verificar o isolamento do equipamento e programar um ensaio fora de tensão</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3</source>
        <translation>Verificar o sobreaquecimento do corpo do equipamento e programar um ensaio fora de tensão</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4</source>
        <translation>Verificar perdas dielétricas e humidade e programar um ensaio fora de tensão</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5</source>
        <translation>Verificar perdas dielétricas anómalas e programar com urgência um ensaio fora de tensão</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6</source>
        <translation>Verificar o envelhecimento do isolador compósito e substituí-lo se necessário</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1</source>
        <translation>Reduzir imediatamente a carga ou parar para manutenção</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2</source>
        <translation>Parar imediatamente e reparar os contactos</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3</source>
        <translation>Parar imediatamente e substituir o fusível</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_4</source>
        <translation>Parar imediatamente e verificar o enrolamento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5</source>
        <translation>Parar imediatamente e verificar a blindagem magnética</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1</source>
        <translation>Reforçar a monitorização e programar a manutenção quando oportuno</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2</source>
        <translation>Reforçar a monitorização dos contactos e programar a manutenção quando oportuno</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3</source>
        <translation>Reforçar a monitorização do fusível e programar a manutenção quando oportuno</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_4</source>
        <translation>Reforçar a monitorização da temperatura do enrolamento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5</source>
        <translation>Reforçar a monitorização e verificar as fugas magnéticas quando oportuno</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6</source>
        <translation>Medir novamente o isolador e substituí-lo se o valor se confirmar</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1</source>
        <translation>Programar a manutenção com urgência</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2</source>
        <translation>Reparar os contactos com urgência</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3</source>
        <translation>Substituir o fusível com urgência</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_4</source>
        <translation>Verificar o enrolamento com urgência</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5</source>
        <translation>Verificar a blindagem magnética com urgência</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE</source>
        <translation>Tipo de defeito</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_1</source>
        <translation>Mau contacto</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_10</source>
        <translation>Degradação do isolador compósito</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_11</source>
        <translation>Aquecimento do terminal de cabo</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_2</source>
        <translation>Falha de ligação interna</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_3</source>
        <translation>Aquecimento por perdas dielétricas</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_4</source>
        <translation>Mau contacto do fusível</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_5</source>
        <translation>Aquecimento por correntes de Foucault</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_6</source>
        <translation>Aquecimento por fuga magnética</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_7</source>
        <translation>Sobreaquecimento do isolamento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_8</source>
        <translation>Isolador de baixo valor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_FAULT_TYPE_9</source>
        <translation>Isolador de valor nulo</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT</source>
        <translation>Tipo de equipamento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1</source>
        <translation>Ligação entre equipamento elétrico e peças metálicas</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10</source>
        <translation>Reator seco</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_10_1</source>
        <translation>Bobina</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11</source>
        <translation>Transformador</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_11_1</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12</source>
        <translation>Motor elétrico</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_1</source>
        <translation>Enrolamento do estator</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_12_2</source>
        <translation>Rolamento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13</source>
        <translation>Transformador de corrente</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_1</source>
        <translation>Ligação interna</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_13_2</source>
        <translation>Corpo</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14</source>
        <translation>Transformador de tensão</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_14_1</source>
        <translation>Corpo</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_15</source>
        <translation>Condensador de acoplamento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_16</source>
        <translation>Travessia de alta tensão</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_17</source>
        <translation>Descarregador de óxido de zinco</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18</source>
        <translation>Isolador</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_1</source>
        <translation>Isolador de porcelana</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_18_2</source>
        <translation>Isolador compósito</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_19</source>
        <translation>Terminal de cabo</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_1_1</source>
        <translation>Uniões e ligadores</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2</source>
        <translation>Ligação entre peças metálicas</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_1</source>
        <translation>Uniões e ligadores</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_2</source>
        <translation>Pinça de amarração</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_3</source>
        <translation>Manga de junção</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_4</source>
        <translation>Manga de reparação</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_5</source>
        <translation>Ligador de ranhuras paralelas</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_6</source>
        <translation>Ligador de shunt</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_2_7</source>
        <translation>Ligador em T e ligador de equipamento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3</source>
        <translation>Seccionador</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_1</source>
        <translation>Cabeça rotativa</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_3_2</source>
        <translation>Contacto de faca</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4</source>
        <translation>Condutor metálico</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_4_1</source>
        <translation>Condutor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_5</source>
        <translation>Barramento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6</source>
        <translation>Disjuntor</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_1</source>
        <translation>Contactos móvel e fixo</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_6_2</source>
        <translation>Contacto intermédio</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7</source>
        <translation>Comutador de tomadas</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_1</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_2</source>
        <translation>Ligação interna</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_7_3</source>
        <translation>Isolamento</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8</source>
        <translation>Travessia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_8_1</source>
        <translation>Cabeça da travessia</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9</source>
        <translation>Condensador</translation>
    </message>
    <message>
        <source>INTELLIGENT_ANALYSIS_SELECT_9_1</source>
        <translation>Fusível</translation>
    </message>
    <message>
        <source>LEDGER_ADD_TASK</source>
        <translation>Adicionar tarefa</translation>
    </message>
    <message>
        <source>LEDGER_ANALYSIS_OBJECTS_TWO_LEAST</source>
        <translation>Objetos de análise (pelo menos dois)</translation>
    </message>
    <message>
        <source>LEDGER_AUTOTRACE</source>
        <translation>Contorno automático</translation>
    </message>
    <message>
        <source>LEDGER_MODIFY_TASK</source>
        <translation>Alterar tarefa</translation>
    </message>
    <message>
        <source>LEDGER_NEW_TASK</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_LOCATION</source>
        <translation>Introduza o local da tarefa...</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_ENTER_TASK_NAME</source>
        <translation>Introduza o nome da tarefa</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_ALBUM</source>
        <translation>Selecione um álbum</translation>
    </message>
    <message>
        <source>LEDGER_PLEASE_SELECT_TASK_TIPS</source>
        <translation>Selecione uma tarefa antes de carregar!</translation>
    </message>
    <message>
        <source>LEDGER_SAVE_AND_CONTINUE</source>
        <translation>Guardar e continuar</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_ALBUM</source>
        <translation>Álbum selecionado</translation>
    </message>
    <message>
        <source>LEDGER_SELECT_DATE</source>
        <translation>Escolher data</translation>
    </message>
    <message>
        <source>LEDGER_SYNC_UPLOAD_TASK</source>
        <translation>Sincronizar e carregar tarefas</translation>
    </message>
    <message>
        <source>LEDGER_TEMPLATE_WRITE_FAIL</source>
        <translation>Não foi possível gravar o modelo em %1. Verifique se o disco tem espaço e se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>LEDGER_TITLE</source>
        <translation>Sincronização de tarefas</translation>
    </message>
    <message>
        <source>LEDGER_WAIT_SYNC_TASK</source>
        <translation>Tarefas por sincronizar</translation>
    </message>
    <message>
        <source>LEDGER_TASK_ALBUM_LIST</source>
        <translation>Álbuns da tarefa</translation>
    </message>
    <message>
        <source>LEDGER_TASK_LOCATION</source>
        <translation>Local da tarefa</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME</source>
        <translation>Nome da tarefa</translation>
    </message>
    <message>
        <source>LEDGER_TASK_NAME_REPEAT_TIPS</source>
        <translation>Nome de tarefa repetido, altere-o!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_TIME</source>
        <translation>Data da tarefa</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_FAIL_TIPS</source>
        <translation>Falha ao carregar, tente novamente!</translation>
    </message>
    <message>
        <source>LEDGER_TASK_UPLOAD_SUCCESS_TIPS</source>
        <translation>Carregado com êxito!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_ACCOUNT_PASSWORD_ERROR</source>
        <translation>Utilizador ou palavra-passe incorretos!</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTO_LOGIN</source>
        <translation>Início de sessão automático</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_ACCOUNT</source>
        <translation>Telemóvel ou e-mail</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_ENTER_PASSWORD</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_PLEASE_LOGIN</source>
        <translation>Inicie sessão</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_REMEMBER_PASSWORD</source>
        <translation>Memorizar palavra-passe</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_TIME_OUT</source>
        <translation>Não é possível ligar ao servidor!</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_AVG_TEMPER</source>
        <translation>Temp. média</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_BAR_TITLE</source>
        <translation>Resultados da medição</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_CENTER_TEMPER</source>
        <translation>Temp. central</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MAX_TEMPER</source>
        <translation>Temp. máx.</translation>
    </message>
    <message>
        <source>MEASURE_PARAM_MIN_TEMPER</source>
        <translation>Temp. mín.</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_CHANGE_ACCOUNT</source>
        <translation>Mudar de conta</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_HELP</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGIN</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_LOGOUT</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>MENU_WINDOW_APP_SETTING</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>MENU_WINDOW_FILE_MANAGER</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ALGORITHM</source>
        <translation>Otimização</translation>
    </message>
    <message>
        <source>MENU_WINDOW_IMAGE_ANALYSE</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>MENU_WINDOW_REPORT_EDIT</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>MENU_WINDOW_TASK_STANDING</source>
        <translation>Tarefas/Registos</translation>
    </message>
    <message>
        <source>MENU_WINDOW_VIDEO_ANALYSE</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>MOTOR_A_INSULATION_ALLOWABLE_105_TEMPERATURE</source>
        <translation>Isolamento classe A, admissível 105℃</translation>
    </message>
    <message>
        <source>MOTOR_B_INSULATION_ALLOWABLE_130_TEMPERATURE</source>
        <translation>Isolamento classe B, admissível 130℃</translation>
    </message>
    <message>
        <source>MOTOR_E_INSULATION_ALLOWABLE_120_TEMPERATURE</source>
        <translation>Isolamento classe E, admissível 120℃</translation>
    </message>
    <message>
        <source>MOTOR_F_INSULATION_ALLOWABLE_155_TEMPERATURE</source>
        <translation>Isolamento classe F, admissível 155℃</translation>
    </message>
    <message>
        <source>MOTOR_H_INSULATION_ALLOWABLE_180_TEMPERATURE</source>
        <translation>Isolamento classe H, admissível 180℃</translation>
    </message>
    <message>
        <source>NODE_ADD_AFTER</source>
        <translation>Adicionar nó a seguir</translation>
    </message>
    <message>
        <source>NODE_ADD_CHILD</source>
        <translation>Adicionar nó filho</translation>
    </message>
    <message>
        <source>NODE_MOVE_DOWN</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>NODE_MOVE_UP</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ADHESIVE_TAPE</source>
        <translation>Fita adesiva</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ALUMINUM</source>
        <translation>Chapa de alumínio</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_ASPHALT</source>
        <translation>Asfalto</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_ALUMINUM</source>
        <translation>Alumínio preto</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BLACK_PAPER</source>
        <translation>Papel preto</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_BRICK</source>
        <translation>Tijolo</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CAST_IRON</source>
        <translation>Ferro fundido</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_CONCRETE</source>
        <translation>Betão</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER</source>
        <translation>Chapa de cobre</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_COPPER_OXIDE</source>
        <translation>Óxido de cobre</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_GYPSUM</source>
        <translation>Gesso</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PAINT</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_PLASTIC</source>
        <translation>PVC</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_POLY_CARBONATE</source>
        <translation>Policarbonato</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUBBER</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_RUST</source>
        <translation>Ferrugem</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SKIN</source>
        <translation>Pele humana</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_SOIL</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_STAINLESS_STEEL</source>
        <translation>Aço inoxidável</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WATER</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>NORMAL_EMISS_WOOD</source>
        <translation>Madeira</translation>
    </message>
    <message>
        <source>PAGE_ARTICLE</source>
        <translation>entradas</translation>
    </message>
    <message>
        <source>PAGE_GO_TO</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>PAGE_PAGE</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>PAGE_TOTAL</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>PUBLIC_ALL</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>PUBLIC_CLEAN</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_BLACK</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_BLUE</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_CYAN</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_GREEN</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_MAGENTA</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_ORANGE</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_RED</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_SPRING_GREEN</source>
        <translation>Verde-primavera</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_VIOLET</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_WHITE</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>PUBLIC_COLOUR_YELLOW</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>PUBLIC_COPY</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>PUBLIC_END_DATE</source>
        <translation>Data final</translation>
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
        <translation>Importar Excel</translation>
    </message>
    <message>
        <source>PUBLIC_NEW_NAME</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>PUBLIC_NO_DATA</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>PUBLIC_REAL_TIME</source>
        <translation>Hora real</translation>
    </message>
    <message>
        <source>PUBLIC_RENAME</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>PUBLIC_SAVE_SUCCESS</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>PUBLIC_SEARCH</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>PUBLIC_STANDING</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>PUBLIC_START_DATE</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>PUBLIC_STATE</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>PUBLIC_STATE_SYNCHRONIZED</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>PUBLIC_SYSTEM_TIME</source>
        <translation>Hora do sistema</translation>
    </message>
    <message>
        <source>PUBLIC_TASK</source>
        <translation>Tarefa</translation>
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
        <translation>Tempo acumulado</translation>
    </message>
    <message>
        <source>PUBLIC_UNKNOW</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_AUTO</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLEAR</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CLOSE</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_COLLAPSE</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_CONFIRM</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_EXPAND</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_HIDE</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_LAST_PROCESS</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MANUAL</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MAXIMIZE</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_MINIMIZE</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_OPEN</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_QUIT</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_RECOVER</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_REFRESH</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVE</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SAVEAS</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SELECT</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_SHOW</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_TIPS</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_APP_UNSAVE</source>
        <translation>Não guardar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_AUTO_CUT</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_COPYRIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DELTA</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_DOWNLOAD</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_GENERATE_TIME</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_TIPS</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MESSAGE_WARN</source>
        <translation>Advertência</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_MOUSE</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_OPEN_FILE_FAILED</source>
        <translation>Nenhum programa encontrado para abri-lo. Local: %1</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_POINT</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RECT_POINT_MOUSE</source>
        <translation>Retângulo + ponto + rato</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_RE_SELECTED</source>
        <translation>Voltar a selecionar</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SELECTED_ALL</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_SERIAL_NUMBER</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>PUBLIC_MODULE_Time</source>
        <translation>Hora</translation>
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
        <translation>Selecione pelo menos uma imagem para criar um relatório!</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP</source>
        <translation>O relatório tem apenas uma página e não pode ser eliminada</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP2</source>
        <translation>Tem a certeza de que pretende eliminar a página atual</translation>
    </message>
    <message>
        <source>REPORT_DELETE_PAGE_TIP3</source>
        <translation>A nova página substituirá a capa atual. Continuar?</translation>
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
        <translation>Não é possível abrir o relatório anterior!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING1</source>
        <translation>Aqui só podem ser inseridas imagens de infravermelhos!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING2</source>
        <translation>Não foi possível importar a imagem!</translation>
    </message>
    <message>
        <source>REPORT_IMPORT_IMAGE_WARNING3</source>
        <translation>A imagem de infravermelhos foi removida do caminho original e não pode ser analisada novamente!</translation>
    </message>
    <message>
        <source>REPORT_LOCAL_IMAGE</source>
        <translation>Imagem local</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_SMART_ANALYZE</source>
        <translation>Resultado da análise inteligente</translation>
    </message>
    <message>
        <source>REPORT_PLACEHOLDER_TEXT_ELEMENT</source>
        <translation>Introduza o texto</translation>
    </message>
    <message>
        <source>REPORT_RECENT_SAVE_REPORT</source>
        <translation>Relatórios guardados recentemente</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_NORMAL_DIFF</source>
        <translation>Diferença anómalo / normal</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABNORMAL_PHASE</source>
        <translation>Fase anómala</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ABS_TEMPERATURE</source>
        <translation>Temperatura absoluta</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_FOOTER</source>
        <translation>Adicionar rodapé</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_HEADER</source>
        <translation>Adicionar cabeçalho</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ADD_PAGE_NUMBER</source>
        <translation>Adicionar número de página</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_CENTRE</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_LEFT</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ALIGNMENT_RIGHT</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ANALYZE_OBJECT</source>
        <translation>Objeto de análise</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_A_PHASE</source>
        <translation>Fase A</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_BAD_SEVERITY</source>
        <translation>Gravidade do defeito</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_B_PHASE</source>
        <translation>Fase B</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CELL_SPAN</source>
        <translation>Unir células</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_CHART_PARAMS</source>
        <translation>Parâmetros do gráfico</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_COMPARED_OBJECTS</source>
        <translation>Objetos comparados</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_C_PHASE</source>
        <translation>Fase C</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYED_CONTENTS</source>
        <translation>Conteúdo apresentado</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_DISPLAYE_DATE_TIME</source>
        <translation>Mostrar data e hora</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_ENV_TEMPERATURE</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_HORIZEN_MARGIN</source>
        <translation>Margem horizontal</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_PARAMS</source>
        <translation>Parâmetros da imagem</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE</source>
        <translation>Tipo de imagem</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_IR</source>
        <translation>Infravermelho</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL</source>
        <translation>Imagem normal</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IMAGE_TYPE_VL</source>
        <translation>Luz visível</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_INSERT_LOGO</source>
        <translation>Inserir logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_IS_BAD</source>
        <translation>Defeituoso</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DEFAULT</source>
        <translation>Logo padrão</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_DUMMY</source>
        <translation>Logo próprio</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_LOGO_POSITION</source>
        <translation>Posição do logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_NAME</source>
        <translation>Nome da medição</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_OBJECT</source>
        <translation>Objeto medido</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_MEASUREMENT_TEMPERATURE</source>
        <translation>Temperatura medida</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_NORMAL_PHASE</source>
        <translation>Fase normal</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_MARGIN</source>
        <translation>Margens da página</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_PAGE_PARAMS</source>
        <translation>Parâmetros da página</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATED_IMAGE</source>
        <translation>Imagem associada</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_RELATIVE_DIFF</source>
        <translation>Diferença de temperatura relativa</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SELECT_LOGO_PATH</source>
        <translation>Escolher ficheiro do logo</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_SETTINGS</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_CELL_ATTRIBUTES</source>
        <translation>Propriedades da célula</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_COLUMNS</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_PARAMS</source>
        <translation>Parâmetros da tabela</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_ROWS</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE</source>
        <translation>Tipo de tabela</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPARE</source>
        <translation>Tabela comparativa</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_COMPREHENSIVE</source>
        <translation>Tabela de inspeção global</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECTION_TARGET</source>
        <translation>Tabela de alvos de inspeção</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_DETECT_THERMAL</source>
        <translation>Tabela de inspeção térmica</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_NORMAL</source>
        <translation>Tabela normal</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT</source>
        <translation>Tabela de objetos de análise</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_OBJECT_RISE</source>
        <translation>Tabela de aquecimento</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_PARAM</source>
        <translation>Tabela de parâmetros</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_RELATIVE</source>
        <translation>Tabela de diferença de temperatura relativa</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TABLE_TYPE_SURFACE</source>
        <translation>Tabela de temperatura de superfície</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMPERATURE_DIFF</source>
        <translation>Diferença de temperatura</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEMP_TYPE</source>
        <translation>Tipo de temperatura</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_NORMAL</source>
        <translation>Texto normal</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_PARAMS</source>
        <translation>Parâmetros do texto</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_REMARK</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_TEXT_TYPE</source>
        <translation>Tipo de texto</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_THERMAL_NUMBER</source>
        <translation>N.º do termograma</translation>
    </message>
    <message>
        <source>REPORT_ATTRIBUTES_VERTICAL_MARGIN</source>
        <translation>Margem vertical</translation>
    </message>
    <message>
        <source>REPORT_EDIT_ADD_TEMPLATE</source>
        <translation>Adicionar modelo</translation>
    </message>
    <message>
        <source>REPORT_EDIT_DELETE_SELECT</source>
        <translation>Eliminar seleção</translation>
    </message>
    <message>
        <source>REPORT_EDIT_FILE_INPUT</source>
        <translation>Importar ficheiros</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_ARROW</source>
        <translation>Inserir seta</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_IMAGE</source>
        <translation>Inserir imagem</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TABLE</source>
        <translation>Inserir tabela</translation>
    </message>
    <message>
        <source>REPORT_EDIT_INSERT_TEXT</source>
        <translation>Inserir texto</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NEW_REPORT</source>
        <translation>Novo relatório</translation>
    </message>
    <message>
        <source>REPORT_EDIT_NO_DEFAULT_TEMPLATE</source>
        <translation>Nenhum modelo de página de conteúdo encontrado; não é possível criar o relatório.</translation>
    </message>
    <message>
        <source>REPORT_EDIT_PRINT_REPORT</source>
        <translation>Imprimir relatório</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVEAS_REPORT</source>
        <translation>Guardar relatório como</translation>
    </message>
    <message>
        <source>REPORT_EDIT_SAVE_REPORT</source>
        <translation>Guardar relatório</translation>
    </message>
    <message>
        <source>REPORT_PAGE_DELETE</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>REPORT_PAGE_FOOTER_ADD</source>
        <translation>Clique para adicionar um rodapé</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>REPORT_PAGE_HEADER_ADD</source>
        <translation>Clique para adicionar um cabeçalho</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_DEFAULT</source>
        <translation>Nova página predefinida</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_LAST_TEMPLATE</source>
        <translation>Nova página com o último modelo</translation>
    </message>
    <message>
        <source>REPORT_PAGE_NEW_TEMPLATE</source>
        <translation>Nova página a partir de modelo</translation>
    </message>
    <message>
        <source>REPORT_PAGE_ZOOM_IN</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>REPORT_PAGE_ZOOM_OUT</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP</source>
        <translation>Deseja guardar as alterações de «%1»?</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP2</source>
        <translation>Relatório guardado!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP3</source>
        <translation>Não foi possível guardar o relatório!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP4</source>
        <translation>Não foi possível guardar o relatório! O caminho e o nome do ficheiro não podem conter espaços!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_TIP5</source>
        <translation>O ficheiro está a ser usado por outro programa. Feche-o e tente novamente!</translation>
    </message>
    <message>
        <source>REPORT_SAVE_DOCUMENT_WRITE_FAIL</source>
        <translation>Não foi possível gravar o relatório em %1. Verifique se o disco tem espaço e se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_COMPARE</source>
        <translation>Comparação</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_COMPREHENSIVE</source>
        <translation>Inspeção global</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_DETECT_THERMAL</source>
        <translation>Inspeção térmica</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NORMAL</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_NOTES</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_OBJECT</source>
        <translation>Objetos de análise</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_PARAM</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_RELATIVE</source>
        <translation>Diferença de temperatura relativa</translation>
    </message>
    <message>
        <source>REPORT_TABLE_TITLE_SURFACE</source>
        <translation>Temperatura de superfície</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_CONTENT</source>
        <translation>Adicionar página de conteúdo</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_COVER</source>
        <translation>Adicionar capa</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_ADD_PAGE_QUANTITY</source>
        <translation>Número de páginas a adicionar</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_CONTENT_PAGE</source>
        <translation>Página de conteúdo</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_PAGE</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_COVER_TITLE</source>
        <translation>Relatório de inspeção por infravermelhos</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DEFAULT</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_PAGE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_DELETE_QUESTION</source>
        <translation>Eliminar este modelo?</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT</source>
        <translation>Exportar modelo</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_EXPORT_WARNING</source>
        <translation>Falha ao exportar o modelo!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT</source>
        <translation>Importar modelo</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_EXISTS</source>
        <translation>Este modelo já foi importado; nada foi adicionado.</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_IMPORT_WARNING</source>
        <translation>Falha ao importar o modelo!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_MANAGE</source>
        <translation>Gestão de modelos</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SELECT</source>
        <translation>Escolher modelo</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_SET_DEFAULT</source>
        <translation>Definir como predefinido</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING1</source>
        <translation>A página atual contém imagens infravermelhas e não pode ser uma capa!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING2</source>
        <translation>A página atual não contém imagens infravermelhas e não pode ser uma página de conteúdo!</translation>
    </message>
    <message>
        <source>REPORT_TEMPLATE_WARNING3</source>
        <translation>Um modelo incorporado não pode ser eliminado!</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_IMAGE</source>
        <translation>Imagens do conteúdo</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_CONTENT_PAGE</source>
        <translation>Página de conteúdo</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_COVER_PAGE</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_FINISHED_TIPS</source>
        <translation>O relatório foi exportado. Pretende abri-lo?</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE</source>
        <translation>Exportar mais</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE_OVERWRITE</source>
        <translation>Estes relatórios já existem. Substituí-los?</translation>
    </message>
    <message>
        <source>REPORT_WIZARD_EXPORT_MORE_RESULT</source>
        <translation>%1 de %2 relatórios foram exportados. Estes não puderam ser gravados:</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_DEFAULT_POS</source>
        <translation>Posição predefinida dos objetos de análise</translation>
    </message>
    <message>
        <source>SETTING_PAGE_ANALYZE_LINE_CUROUS</source>
        <translation>Cursor dos objetos de análise de linha</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW</source>
        <translation>Mostrar coordenadas dos objetos de análise</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CHOOSE_FILE</source>
        <translation>Escolher ficheiro</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_COLOR</source>
        <translation>Cor do cursor</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_CUROUS_INFO</source>
        <translation>Informação do cursor</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE</source>
        <translation>Ao eliminar uma pasta, eliminar também os ficheiros locais</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING</source>
        <translation>Unidade de distância</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_FILE</source>
        <translation>Exportar definições</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING</source>
        <translation>Exportar preferências</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_COLOR</source>
        <translation>Cor do tipo de letra</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_FONT_SIZE</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_GLOBAL_CUROUS</source>
        <translation>Escala de temperatura global</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM</source>
        <translation>Passos de anulação</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING</source>
        <translation>Importar preferências</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_LANGUAGE_SETTING</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_ONEKEY_RECOVER</source>
        <translation>Restaurar com um clique</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PIC_CUROUS</source>
        <translation>Escala de temperatura da imagem</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING</source>
        <translation>Precisão da temperatura</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING</source>
        <translation>Repor definições de fábrica</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SETTING</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_PARAM</source>
        <translation>Parâmetros do sistema</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_SYSTEM_UNIT</source>
        <translation>Unidades do sistema</translation>
    </message>
    <message>
        <source>SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_CODE</source>
        <translation>Jarda</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_INCH</source>
        <translation>Polegada</translation>
    </message>
    <message>
        <source>SETTING_PAGE_DISTANCE_UNIT_METER</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ</source>
        <translation>Seleção múltipla</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_CUSTOM_DELETE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_DEACTIVE</source>
        <translation>Desativar atalhos (reativados ao reiniciar)</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR</source>
        <translation>Barra de ferramentas de imagem</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR</source>
        <translation>Barra de edição do relatório</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR</source>
        <translation>Barra de ferramentas de vídeo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_FUNCTION_NAME</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_NAME</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS1</source>
        <translation>Clique num atalho e prima a nova combinação de teclas</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_OPERATE_TIPS2</source>
        <translation>Um atalho assinalado está em conflito com outro</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS</source>
        <translation>Escolher cursor</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_LINE</source>
        <translation>Desenhar linha</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_MARK</source>
        <translation>Marca trifásica</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_PAINT_POINT</source>
        <translation>Desenhar ponto</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ</source>
        <translation>Inserir objeto de análise</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH</source>
        <translation>Inserir gráfico</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM</source>
        <translation>Inserir histograma</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_SETTING</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME</source>
        <translation>Fotograma seguinte</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME</source>
        <translation>Salto de fotogramas</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE</source>
        <translation>Reproduzir / pausa</translation>
    </message>
    <message>
        <source>SETTING_PAGE_HOTKEY_VIDEO_STOP</source>
        <translation>Parar gravação</translation>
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
        <translation>Cursor do rato</translation>
    </message>
    <message>
        <source>SETTING_PAGE_PALETTE_SAVE</source>
        <translation>Barra da paleta</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT</source>
        <translation>Carregar automaticamente os dados da análise inteligente</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_LOGO</source>
        <translation>Logo padrão</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DEFAULT_SETTING</source>
        <translation>Predefinições do relatório</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_DISTANCE</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EMISS</source>
        <translation>Emissividade</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE</source>
        <translation>Abrir o relatório após exportar</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_OBJ_PARAM_INFO</source>
        <translation>Parâmetros dos objetos de análise</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DATE</source>
        <translation>Data de captura</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_DEVTYPE</source>
        <translation>Modelo do dispositivo</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_FILE_NAME</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_PARAM_INFO</source>
        <translation>Parâmetros da imagem</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_PIC_TIME</source>
        <translation>Hora de captura</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_DATE</source>
        <translation>Data do relatório</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_REPORT_TIME</source>
        <translation>Hora do relatório</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SAVE_FORMAT</source>
        <translation>Formato do relatório</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_SETTING</source>
        <translation>Definições do relatório</translation>
    </message>
    <message>
        <source>SETTING_PAGE_REPORT_TEMP_DIFF_INFO</source>
        <translation>Etiquetas dos objetos de análise</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TEMP_CUROUS_MAX_MIN</source>
        <translation>Máx. + Mín.</translation>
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
        <translation>Não foi possível exportar as configurações para: %1</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_EXPORT_SUCCESS</source>
        <translation>As configurações foram exportadas.</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY</source>
        <translation>Repor as definições de fábrica?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS</source>
        <translation>As definições de fábrica foram repostas</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_INFO_SAVING</source>
        <translation>A informação foi alterada. Pretende guardá-la?</translation>
    </message>
    <message>
        <source>SETTING_PAGE_TIPS_SAVE_FAIL</source>
        <translation>Não foi possível guardar as definições. Nada foi alterado.</translation>
    </message>
    <message>
        <source>STANDING_CHECK_NAME</source>
        <translation>Procurar por nome do registo</translation>
    </message>
    <message>
        <source>STANDING_CREATE_TASK</source>
        <translation>Criar tarefa</translation>
    </message>
    <message>
        <source>STANDING_DATA</source>
        <translation>Dados do registo</translation>
    </message>
    <message>
        <source>STANDING_DETAIL</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>STANDING_ERROR_MESSAGE</source>
        <translation>Erro na estrutura ou no conteúdo do registo predefinido</translation>
    </message>
    <message>
        <source>STANDING_NAME</source>
        <translation>Nome do registo</translation>
    </message>
    <message>
        <source>STANDING_NAME_ERROR</source>
        <translation>O nome do registo não pode estar vazio</translation>
    </message>
    <message>
        <source>STANDING_NAME_LABEL</source>
        <translation>Nome do registo:</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE</source>
        <translation>Estrutura do registo</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE_SHEET</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>STANDING_STRUCTURE_TREE</source>
        <translation>Árvore</translation>
    </message>
    <message>
        <source>TASK_ADDRESS</source>
        <translation>Local da tarefa:</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_FAIL</source>
        <translation>Falha ao sincronizar o diretório de tarefas com o dispositivo</translation>
    </message>
    <message>
        <source>TASK_CATALOG_SYNC_SUCCESS</source>
        <translation>Diretório de tarefas sincronizado com o dispositivo</translation>
    </message>
    <message>
        <source>TASK_DATA</source>
        <translation>Dados da tarefa</translation>
    </message>
    <message>
        <source>TASK_DEVICE_TYPE</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>TASK_EXPORT</source>
        <translation>Exportar tarefas</translation>
    </message>
    <message>
        <source>TASK_EXPORT_WRITE_FAIL</source>
        <translation>Não foi possível gravar as tarefas em %1. Verifique se o disco tem espaço e se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>TASK_MY_TASK_LIST</source>
        <translation>As minhas tarefas</translation>
    </message>
    <message>
        <source>TASK_NAME</source>
        <translation>Nome da tarefa:</translation>
    </message>
    <message>
        <source>TASK_PATROL_PERSON</source>
        <translation>Inspetores:</translation>
    </message>
    <message>
        <source>TASK_PLEASE_ENTER_KEY</source>
        <translation>Introduza palavras-chave</translation>
    </message>
    <message>
        <source>TASK_SYNC_TO_LOCAL</source>
        <translation>Sincronizar localmente</translation>
    </message>
    <message>
        <source>TASK_TIME</source>
        <translation>Data da tarefa:</translation>
    </message>
    <message>
        <source>TEMPLATE_CIRCUIT_BREAKER</source>
        <translation>Disjuntor</translation>
    </message>
    <message>
        <source>TEMPLATE_CITY</source>
        <translation>##Cidade</translation>
    </message>
    <message>
        <source>TEMPLATE_CONSERVATOR</source>
        <translation>Conservador de óleo</translation>
    </message>
    <message>
        <source>TEMPLATE_DISCONNECTOR</source>
        <translation>Seccionador</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_BUSHING</source>
        <translation>Travessia de alta tensão</translation>
    </message>
    <message>
        <source>TEMPLATE_HV_TRANSFORMER</source>
        <translation>Transformador de alta tensão</translation>
    </message>
    <message>
        <source>TEMPLATE_MAIN_TRANSFORMER</source>
        <translation>Transformador principal</translation>
    </message>
    <message>
        <source>TEMPLATE_MV_BUSHING</source>
        <translation>Travessia de média tensão</translation>
    </message>
    <message>
        <source>TEMPLATE_RADIATOR</source>
        <translation>Radiador</translation>
    </message>
    <message>
        <source>TEMPLATE_SUBSTATION</source>
        <translation>##Subestação de 550 kV</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_FOCUS</source>
        <translation>Focagem automática</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_SCREENSHOT</source>
        <translation>Captura automática</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_AUTO_TYPE</source>
        <translation>Modo de captura automática</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_BLACK_AND_WHITE_MODE</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECTED_TIME</source>
        <translation>Tempo de ligação</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_BREAK</source>
        <translation>Ligação interrompida, o servidor não responde</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_DEVICE</source>
        <translation>Ligar dispositivo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_FAILED</source>
        <translation>Falha ao ligar ao dispositivo...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_NAME</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONNECT_TYPE</source>
        <translation>Escolher tipo de ligação</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTRAST_TEMPER</source>
        <translation>Temperatura de comparação</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CONTROL_DEVICE</source>
        <translation>Controlo do dispositivo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CREATE_OBJECT</source>
        <translation>Adicione primeiro um objeto de análise!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_EXPORT_WRITE_FAIL</source>
        <translation>Não foi possível gravar as curvas em %1. Verifique se o disco tem espaço e se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_RESET_AXIS</source>
        <translation>Repor eixos</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_SCROLL_LEFT</source>
        <translation>Deslocar para a esquerda</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_CURVE_SCROLL_RIGHT</source>
        <translation>Deslocar para a direita</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_FUNCTION</source>
        <translation>Funções de dados</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DATA_OBJECT_SELECT</source>
        <translation>Escolher objetos de dados</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_CONNECTED</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_DISCONNECT</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_DEVICE_NOTCONNECTED</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_POS</source>
        <translation>Local de exportação</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_EXPORT_TYPE</source>
        <translation>Tipo de exportação</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FAR_FOCUS</source>
        <translation>Longe</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_PROTECT_MODE</source>
        <translation>Incêndio básico</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FIRE_SCENE_MODE</source>
        <translation>Incêndio</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FOCUS_CONTROL</source>
        <translation>Controlo de focagem</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_FRAME_TYPE</source>
        <translation>Modo de captura por fotogramas</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_ALARM</source>
        <translation>Alarme temp. alta</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_LOW_ALARM</source>
        <translation>Alarme temp. alta + baixa</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_HIGH_TEMPER</source>
        <translation>Temp. alta</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_COUNT</source>
        <translation>Número de capturas</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_IMAGE_MODE</source>
        <translation>Modo de imagem</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_ADDRESS</source>
        <translation>Endereço IP inválido!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_INVALID_VIDEO</source>
        <translation>Seleção de vídeo inválida!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_ALARM</source>
        <translation>Alarme temp. baixa</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_LOW_TEMPER</source>
        <translation>Temp. baixa</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_COMPEN</source>
        <translation>Compensação manual</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SCENE</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MANUAL_SHUTTER</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_MEAR_FOCUS</source>
        <translation>Perto</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_NO_ALARM</source>
        <translation>Sem alarme</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_CURVE</source>
        <translation>Curva de temp. dos objetos de análise</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_FULL</source>
        <translation>Atingido o número máximo de objetos de análise...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_NAME</source>
        <translation>Nome do objeto</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TEMPER</source>
        <translation>Temperatura do objeto</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJECT_TYPE</source>
        <translation>Tipo de objeto</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_DISTANCE</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_EMISSIVITY</source>
        <translation>Emissividade</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_HUMIDITY</source>
        <translation>Humidade</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_BOTTOM</source>
        <translation>Em baixo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_CENTER</source>
        <translation>Ao centro</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_LEFT</source>
        <translation>À esquerda</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_RIGHT</source>
        <translation>À direita</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OBJ_POS_TOP</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_RECORD</source>
        <translation>Abrir gravação</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_OPEN_VIDEO_FAILED</source>
        <translation>Falha ao abrir o ficheiro de gravação...</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_HUE</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_LIGHT</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PALETTE_SATURATION</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PATH_BROWSER</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PAUSE_PLAYING</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_PLAY_SPEED</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FAILED</source>
        <translation>Não foi possível iniciar a gravação. Verifique a pasta: %1</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_FILE</source>
        <translation>Ficheiro de vídeo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_SUCCESS</source>
        <translation>Gravação guardada</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_RECORD_WRITE_FAILED</source>
        <translation>A gravação parou: não foi possível continuar a escrever os seus ficheiros em %1 (o disco está cheio?). O que foi gravado até então é mantido.</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_REFLECT_TEMPER</source>
        <translation>Temperatura refletida</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SAVE_IMAGE</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_FAILED</source>
        <translation>Falha na captura de ecrã</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_PATH</source>
        <translation>Pasta das capturas</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_SUCCESS</source>
        <translation>Captura de ecrã guardada</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SCREENSHOT_WRITE_FAIL</source>
        <translation>Não foi possível escrever a captura por completo em %1 (o disco está cheio?).</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SEARCH_RECUSE_MODE</source>
        <translation>Busca e salvamento</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_ALL_OBJECT</source>
        <translation>Selecionar todos os objetos</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SELECT_OBJECT</source>
        <translation>Selecione um objeto de análise!</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_HAXIS</source>
        <translation>Mostrar eixo horizontal</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_POSITION</source>
        <translation>Posição de apresentação</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SHOW_VAXIS</source>
        <translation>Mostrar eixo vertical</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_SPACE_TIME</source>
        <translation>Intervalo entre capturas</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STAND_MODE</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_CAPTURE</source>
        <translation>Iniciar captura</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_PLAYING</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_RECORDING</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_START_TIME</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_CAPTURE</source>
        <translation>Parar captura</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_RECORDING</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_STOP_TIME</source>
        <translation>Hora de fim</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TAKE_PICTURE</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_ALARM</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TEMPER_CURVE</source>
        <translation>Curva de temperatura</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_THERMAL_DETECTION_MODE</source>
        <translation>Deteção térmica</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TIME_SPACE</source>
        <translation>Intervalo de tempo</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_TYPE_STANDARD</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_UNIT_SHEETS</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>VIDEO_ANALYSE_VIDEO_PARAM</source>
        <translation>Parâmetros de vídeo</translation>
    </message>
    <message>
        <source>ADD_STANDING</source>
        <translation>Adicionar registo</translation>
    </message>
    <message>
        <source>CATALOG_SYNC_TO_DEVICE</source>
        <translation>Sincronizar o diretório com o dispositivo</translation>
    </message>
    <message>
        <source>CATALOG_UPLOAD_CLOUD</source>
        <translation>Carregar o diretório para a nuvem</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_ELECTRICAL_EQUIPMENT_AND_METAL_COMPONENT</source>
        <translation>União entre equipamento elétrico e peça metálica</translation>
    </message>
    <message>
        <source>CONNECT_JOINT_METAL_PART_METAL_PARTS</source>
        <translation>União entre peças metálicas</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_COLUMN</source>
        <translation>Eliminar coluna</translation>
    </message>
    <message>
        <source>DELETE_ENTIRE_ROW</source>
        <translation>Eliminar linha</translation>
    </message>
    <message>
        <source>DEVICE_TASK_STANDING_MANAGER</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_CONTENT_TIPS</source>
        <translation>Escolha o conteúdo do relatório</translation>
    </message>
    <message>
        <source>FAST_REPORT_SELECT_IMAGE_TIPS</source>
        <translation>Escolha as imagens do relatório</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_PATH_TIPS</source>
        <translation>Eliminar a pasta %1 e todo o seu conteúdo?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_REFUSED</source>
        <translation>Esta pasta não pode ser eliminada: %1</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_DELETE_TIPS</source>
        <translation>Eliminar a pasta selecionada?</translation>
    </message>
    <message>
        <source>FOLDER_MANAGER_TIPS</source>
        <translation>Selecione primeiro uma pasta</translation>
    </message>
    <message>
        <source>FUSE</source>
        <translation>Fusível</translation>
    </message>
    <message>
        <source>LOCAL_STANDING_MANAGER</source>
        <translation>Gestão de registos locais</translation>
    </message>
    <message>
        <source>LOCAL_TASK_MANAGER</source>
        <translation>Gestão de tarefas locais</translation>
    </message>
    <message>
        <source>LOGOUT_DIALOG_TIPS</source>
        <translation>Terminar a sessão da conta atual?</translation>
    </message>
    <message>
        <source>METAL_INSULATED_WIRE_OR_RUBBER_CABLE</source>
        <translation>Fio metálico isolado ou cabo de borracha</translation>
    </message>
    <message>
        <source>NETWORK_ANOMALY</source>
        <translation>Erro de rede. Tente novamente mais tarde</translation>
    </message>
    <message>
        <source>NO_PICTURE_SELECTED</source>
        <translation>Nenhuma imagem selecionada</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_FAIL</source>
        <translation>Falha ao sincronizar com o dispositivo</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_SUCCESS</source>
        <translation>Sincronizado com o dispositivo</translation>
    </message>
    <message>
        <source>PALETTE_SYNC_TO_DEVICE</source>
        <translation>Sincronizar com o dispositivo</translation>
    </message>
    <message>
        <source>RRPORT_ATTRIBUTES_HAVE_BAD</source>
        <translation>Defeito detetado</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_FAIL</source>
        <translation>Falha ao sincronizar o diretório do registo com o dispositivo</translation>
    </message>
    <message>
        <source>STAND_CATALOG_SYNC_SUCCESS</source>
        <translation>Diretório do registo sincronizado com o dispositivo</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATABASE_OPEN_FAIL</source>
        <translation>Falha ao abrir o ficheiro da base de dados!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_DATA_FOLDER_READ_ONLY</source>
        <translation>Não é possível salvar as configurações: a pasta de dados %1 é somente leitura.</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_INVALID_FILE</source>
        <translation>Ficheiro arrastado inválido: escolha uma imagem de infravermelhos ou um ficheiro de vídeo!</translation>
    </message>
    <message>
        <source>SYSTEM_MESSAGE_MORE_FILES</source>
        <translation>Só é possível arrastar um ficheiro de cada vez...</translation>
    </message>
    <message>
        <source>THREE_DIMEN_FAIL_TIP</source>
        <translation>Falha ao criar a vista 3D!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_RESER_PERSPECTIVE</source>
        <translation>Repor vista</translation>
    </message>
    <message>
        <source>THREE_DIMEN_SAVE_FAIL_TIP</source>
        <translation>Falha ao guardar a imagem 3D!</translation>
    </message>
    <message>
        <source>THREE_DIMEN_TIP_TEXT</source>
        <translation>Arraste com o botão direito para rodar a vista; use a roda para ampliar</translation>
    </message>
    <message>
        <source>THREE_DIMEN_WRITE_FAIL</source>
        <translation>Não foi possível gravar a imagem 3D em %1. Verifique se o disco tem espaço e se a pasta permite gravação.</translation>
    </message>
    <message>
        <source>THUMBNAIL_BAR_TITLE_TEXT</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_MONTH</source>
        <translation>Último mês</translation>
    </message>
    <message>
        <source>TIME_LAST_ONE_WEEK</source>
        <translation>Última semana</translation>
    </message>
    <message>
        <source>TIME_LAST_THREE_MONTH</source>
        <translation>Últimos 3 meses</translation>
    </message>
    <message>
        <source>TITLE_SELECT_STANDING</source>
        <translation>Escolher registo</translation>
    </message>
    <message>
        <source>TITLE_STANDING_NAME</source>
        <translation>Nome do registo</translation>
    </message>
</context>
</TS>
