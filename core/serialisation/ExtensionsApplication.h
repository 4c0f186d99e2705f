// Components of the application that code holding no reference to them reaches through
// the process-wide registry: the application's identity, the exception journal, the TCP
// event trace and the exclusive-use state. Each shortcut does nothing (or answers the
// default) while the component is not registered.
#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include "core/base/Formater.h"
#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/base/Version.h"
#include "core/base/vocabulary/FormatDuree.h"

namespace qv {

struct IJournalException : IInterface {
  QV_INTERFACE("{AA009529-7876-4650-8E30-83E513151E9A}");
  virtual void EcrireException(const std::exception& AException, const std::string& AContexte) = 0;
  virtual void EcrireMessage(const std::string& AContexte, const std::string& AMessage) = 0;
};

struct ITraceurEvenementsTcp : IInterface {
  QV_INTERFACE("{80346874-B748-4633-9B7C-FADE9A181658}");
  virtual void TracerLigne(const std::string& AFormat, std::span<const TValeurFormat> AArguments) = 0;
};

struct IConsultationEtatModeExclusif : IInterface {
  QV_INTERFACE("{19A0488E-871A-4A51-95C1-8135CB9E4BCD}");
  virtual bool GetModeExclusifServeur() = 0;
  virtual bool GetModeExclusifClient() = 0;
};

// Class name of an exception as journals show it.
std::string NomClasseException(const std::exception& AException);

// AContexte: the qualified name of the calling routine ("TEtatConnecte.SurArrive").
void JournaliserException(const std::exception& AException, const std::string& AContexte);
void JournaliserMessage(const std::string& AContexte, const std::string& AMessage);
void TracerEvenementTcp(const std::string& AFormat, std::initializer_list<TValeurFormat> AArguments);

// Every duration format for this product, only hundredths and standard hours otherwise.
TypeFormatsDuree FormatsDureeOfferts();
char SeparateurFormatDuree(TypeFormatDuree AFormat);
// Longest national student number accepted by imports for the distribution country.
int32_t LongueurMaxNumeroNational();
// Exclusive use counts as in force only when the state is registered and says so.
bool ModeExclusifServeurEnVigueur();

}  // namespace qv
