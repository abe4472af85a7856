# The main window: window properties, frame, menu panel and the two page stacks.
# Each page is described in its own file, named where the page is added.

with window('MainWindow', size=(1065, 804), style='@tooltip',
            props='focus click, minimum size 1021 x 600, maximum size 2000 x 1000',
            enabled=True, sizePolicy=size_policy('Fixed', 'Preferred'), animated=False,
            tabShape=enum('QTabWidget::Rounded'), title='Tarvelo'):

    with w('centralWidget', 'QWidget', None, 'S001', 'focus click'):
        with w('widget_main', 'QWidget', (10, 10, 1021, 773), 'S002'):
            w('pushButton_open_settings', 'QPushButton', (778, 34, 41, 31), 'S003', 'icon size 50 x 50')
            w('pushButton_change_language', 'QPushButton', (918, 30, 47, 37), 'S004', 'icon size 50 x 50')

            with w('scrollArea_main_contents', 'QScrollArea', (0, 80, 1020, 709), 'S005',
                   'focus none, no frame, plain, widget resizable'):
                with w('scrollAreaWidgetContents_main_contents', 'QWidget', (0, 0, 1020, 709), None,
                       'minimum size 0 x 701'):

                    with w('stackedWidget_main', 'QStackedWidget', (264, 0, 757, 702), 'S006',
                           'no frame, plain, current page 2'):
                        page('page_device', 'device.py')
                        with page('page_settings'):
                            with w('stackedWidget_settings', 'QStackedWidget', (0, 30, 751, 701), 'S006',
                                   'no frame, plain, current page 0'):
                                page('page_sim', 'sim.py')
                                page('page_client_settings')
                                page('page_server_settings', 'server.py')
                                page('page_connect_control', 'connect_control.py')
                                page('page_id_settings', 'id.py')
                                page('page_gpio_settings', 'gpio.py')
                                page('page_events', 'events.py')
                                page('page_com', 'com.py')
                                page('page_phone_no', 'phone.py')
                                page('page_csd', 'csd.py')
                                page('page_sms', 'sms.py')
                                page('page_wait_mode', 'wait.py')
                                page('page_empty')
                                page('page_wdt', 'wdt.py')
                        with page('page_extra'):
                            with w('stackedWidget_extra', 'QStackedWidget', (0, 0, 751, 701), None,
                                   'current page 0'):
                                page('page_work_modes', 'work_modes.py')
                                page('page_2')
                        page('page_help', 'help.py')

                    include('menu.py')
                    w('label_menu_panel_shadow', 'QLabel', (264, 0, 4, 702), 'S339')

            # Created after the page area, so they lie above it.
            w('pushButton_save_settings', 'QPushButton', (827, 34, 41, 31), 'S340', 'icon size 50 x 50')
            w('pushButton_write_settings', 'QPushButton', (682, 34, 41, 31), 'S341',
              'arrow cursor, checkable, icon size 50 x 50')
            w('pushButton_read_settings', 'QToolButton', (730, 34, 41, 31), 'S342',
              'arrow cursor, checkable, icon size 50 x 50')
            w('pushButton_default_settings', 'QPushButton', (874, 34, 41, 31), 'S343', 'icon size 50 x 50')
            w('pushButton_switch_hint', 'QPushButton', (966, 34, 41, 31), 'S344', 'checkable, icon size 50 x 50')
            w('label_toolBar', 'QLabel', (0, 0, 1021, 21), 'S345')
            w('label_logo', 'QLabel', (4, 33, 81, 32), 'S346')
            w('label_program_ver', 'QLabel', (84, 49, 132, 21), 'S347', 'right')
            w('label_headline_shadow', 'QLabel', (264, 80, 756, 4), 'S348')
            w('toolButton_close_mainwindow', 'QToolButton', (985, 0, 36, 21), 'S349', 'arrow cursor')
            w('toolButton_minimize_mainwindow', 'QToolButton', (949, 0, 36, 21), 'S350', 'arrow cursor')
            w('line_border1', 'QFrame', (0, 772, 1021, 1), 'S351', 'H line, plain')
            w('line_border2', 'QFrame', (1020, 49, 1, 724), 'S351', 'V line, plain')
            w('label_headline_shadow_2', 'QLabel', (0, 80, 264, 4), 'S352')
            w('label_program_ver_type', 'QLabel', (220, 49, 50, 21), 'S347', 'disabled, left')

        # The window is frameless: these labels in the 10-pixel margin draw its shadow.
        w('label_main_window_shadow_side_2', 'QLabel', (10, 783, 1021, 10), 'S353')
        w('label_main_window_shadow_corner_3', 'QLabel', (1031, 783, 10, 10), 'S354')
        w('label_main_window_shadow_side_3', 'QLabel', (1031, 10, 10, 773), 'S355')
        w('label_main_window_shadow_side_4', 'QLabel', (10, 0, 1021, 10), 'S356')
        w('label_main_window_shadow_side_1', 'QLabel', (0, 10, 10, 773), 'S357')
        w('label_main_window_shadow_corner_1', 'QLabel', (0, 0, 10, 10), 'S358')
        w('label_main_window_shadow_corner_2', 'QLabel', (0, 783, 10, 10), 'S359')
        w('label_main_window_shadow_corner_4', 'QLabel', (1031, 0, 10, 10), 'S360')

include('taborder.py')
include('texts.py')
