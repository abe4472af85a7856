# The client-connection dialog and its hints.
#
#  source text, Russian, English (a comment names the code that asks)

context('ClientSettings')

held("0.0.0.0")
tr("CANCEL", "ОТМЕНА", SAME)
held("Client #n")
tr("Client 1", "Клиент 1", SAME)  # `prepareWindow`: header for client 1
tr("Client 2", "Клиент 2", SAME)  # `prepareWindow`: header for client 2
tr("Client 3", "Клиент 3", SAME)  # `prepareWindow`: header for client 3
tr("Client 4", "Клиент 4", SAME)  # `prepareWindow`: header for client 4
tr("Client 5", "Клиент 5", SAME)  # `prepareWindow`: header for client 5
held("Dialog")  # window title
tr("Encapsulation", "Инкапсуляция", SAME)
tr("The main host is incomplete:\nit ends in \".\" or \"-\"", "Хост главного адреса не\nзакончен: в конце \".\" или \"-\"", SAME)  # Save: the main host is still being typed
tr("The reserve host is incomplete:\nit ends in \".\" or \"-\"", "Хост резервного адреса не\nзакончен: в конце \".\" или \"-\"", SAME)  # Save: the reserve host is still being typed
tr("Enter host", "Введите хост", SAME)
tr("Host:", "Хост:", SAME)
tr("ID protocol", "Мой протокол", "My protocol")
tr("Interface:", "Интерфейс:", SAME)
tr("Main address", "Главный адрес", SAME)
tr("Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the <b>Interfaces</b> tab and turn off the <b>\"Parallel mode\"</b> setting", "Параллельный режим работы интерфейсов. \nЧтобы выбрать только один интерфейс для обмена данными (RS232 или RS485), выключите настройку \"Параллельный режим\" во вкладке \"Интерфейсы\"", "Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the \"Interfaces\" tab and turn off the \"Parallel mode\" setting")  # hint on the interface choices while the parallel mode is on
tr("Port:", "Порт:", SAME)
tr("Protocol:", "Протокол:", SAME)
held("RS232")
held("RS485")
held("RS485+RS232")
tr("Reserve address", "Резервный адрес", SAME)
tr("SAVE", "СОХРАНИТЬ", SAME)
tr("To work with RS232 or RS485 at the same time, go to the <b>Interfaces</b> tab and turn on the <b>\"Parallel mode\"</b> setting", "Для работы с RS232 и RS485 в параллельном режиме включите настройку \"Параллельный режим\" во вкладке \"Интерфейсы\"", "To work with RS232 or RS485 at the same time, go to the \"Interfaces\" tab and turn on the \"Parallel mode\" setting")  # hint on the interface choices while the parallel mode is off
tr("Without protocol", "Без протокола", SAME)
tr("Qel protocol", "Qel Collector", "Qel Collector")
tr("The settings could not be saved", "Не удалось сохранить настройки", SAME)  # Save: set_file.ini cannot be written
