// Components of the application that code holding no reference to them reaches through
// the process-wide registry: the application's identity, the exception journal, the TCP
// event trace and the exclusive-use state. Each shortcut does nothing (or answers the
// default) while the component is not registered.
#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Formater.h"
#include "core/base/Horodatage.h"
#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/base/Version.h"
#include "core/base/vocabulary/FormatDuree.h"

namespace qv {

struct IJournalException : IInterface {
  QV_INTERFACE("{AA009529-7876-4650-8E30-83E513151E9A}");
  virtual void JournaliserException(const std::exception& AException, const std::string& AContexte) = 0;
  virtual void Journaliser(const std::string& AContexte, const std::string& AMessage) = 0;
};

struct ITraceurEvenementsTcp : IInterface {
  QV_INTERFACE("{80346874-B748-4633-9B7C-FADE9A181658}");
  virtual void TracerLigne(const std::string& AFormat, std::span<const TValeurFormat> AArguments) = 0;
};

// Why a client asked for or released exclusive use.
QV_ENUMERATION(TypeActionExclusive, AE_ChangementManuelMode, AE_ChangementConnexion)

// A client lock older than a limit, as the monitoring report lists it.
struct TypeInfosAncienVerrous {
  TGUID IDSession;
  TGUID IdInterlocuteur;
  TypeProduitVexorSystemes GenreProduit{};
  std::string VersionClient;
  std::string Poste;
  TDateTime DateMiseVerrou = 0;
};
using TypeTableauInfosAnciensVerrous = std::vector<TypeInfosAncienVerrous>;

// The exclusive-use state of the published base: one client may hold exclusive use; clients
// that must reload the base after it are locked. Sessions are keyed by their GUID.
struct IConsultationEtatModeExclusif : IInterface {
  QV_INTERFACE("{19A0488E-871A-4A51-95C1-8135CB9E4BCD}");
  virtual bool GetModeExclusifServeur() = 0;
  // False when the session has no entry.
  virtual bool GetModeExclusifClients(const TGUID& AIdSession) = 0;
  // This program's own client state (always False on the server).
  virtual bool GetModeExclusifClient() = 0;
  virtual bool GetVerrouModeExclusifServeur() = 0;
  virtual bool GetVerrouModeExclusifClients(const TGUID& AIdSession) = 0;
  virtual bool GetVerrouModeExclusifClient() = 0;
  virtual TypeActionExclusive GetActionModeExclusif() = 0;
  virtual bool GetModificationsValidees() = 0;
  virtual TGUID GetIdInterlocuteurDemandeur() = 0;
  virtual uint32_t GetIdentUtilisateurDemandeur() = 0;
  virtual void ViderAbonnes() = 0;
  // The locks set strictly before ADateLimite (never those dated 0 or 1.0).
  virtual TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours(TDateTime ADateLimite) = 0;
  virtual bool DeverrouillerNotificationsApplicatif() = 0;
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
