# The form's texts, one file per page or area, added to widgets created by
# the page descriptions. uic turns them into retranslateUi (context
# "MainWindow"); their translations are in resources/translations/tables/.

for text_file in ('frame_texts.py', 'device_texts.py', 'sim_texts.py', 'server_texts.py',
                  'connect_control_texts.py', 'id_texts.py', 'gpio_texts.py', 'events_texts.py',
                  'com_texts.py', 'phone_texts.py', 'csd_sms_texts.py', 'wait_texts.py', 'extra_texts.py'):
    include(text_file)
