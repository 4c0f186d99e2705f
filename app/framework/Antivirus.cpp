#include "app/framework/Antivirus.h"

#include <netdb.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "core/base/BaseDeTemps.h"
#include "core/base/Chaines.h"
#include "core/base/Formater.h"
#include "core/base/Utf16.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/Formatter.h"

namespace qv {

QV_DECLARER_CLASSES_SERIALISABLES(TResultatAntivirus);

namespace {

constexpr const char* KSection = "SymantecScanEngine";
constexpr const char* KActive = "Activé";
constexpr const char* KDesactive = "Désactivé";
constexpr int64_t KDureeResolution = 86400000;
constexpr int KDelaiMs = 3000;
constexpr size_t KMaxEnteteReponse = 64 * 1024;

// The test file travels scrambled so that no scanner of this machine takes the program for
// the test virus.
constexpr uint8_t KBrouillage = 0xA7;
constexpr std::array<uint8_t, 68> KEicarBrouille = {
    0xFF, 0x92, 0xE8, 0x86, 0xF7, 0x82, 0xE7, 0xE6, 0xF7, 0xFC, 0x93, 0xFB, 0xF7, 0xFD, 0xFF, 0x92, 0x93,
    0x8F, 0xF7, 0xF9, 0x8E, 0x90, 0xE4, 0xE4, 0x8E, 0x90, 0xDA, 0x83, 0xE2, 0xEE, 0xE4, 0xE6, 0xF5, 0x8A,
    0xF4, 0xF3, 0xE6, 0xE9, 0xE3, 0xE6, 0xF5, 0xE3, 0x8A, 0xE6, 0xE9, 0xF3, 0xEE, 0xF1, 0xEE, 0xF5, 0xF2,
    0xF4, 0x8A, 0xF3, 0xE2, 0xF4, 0xF3, 0x8A, 0xE1, 0xEE, 0xEB, 0xE2, 0x86, 0x83, 0xEF, 0x8C, 0xEF, 0x8D};

std::string Eicar() {
  std::string L;
  for (const uint8_t O : KEicarBrouille) L.push_back(static_cast<char>(O ^ KBrouillage));
  return L;
}

bool AvecControle(std::string_view ATexte) {
  for (const char C : ATexte)
    if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F) return true;
  return false;
}

[[noreturn]] void LeverUriNonValide(const std::string& AUri) {
  throw EParametresAntivirus(Formater("\"%s\" n'est pas une URI ICAP valide.", {AUri}));
}

// One "?" per character outside printable ASCII: the name must not end the request line.
std::string EnAscii(std::string_view ATexte) {
  std::string L;
  for (const char32_t C : [&] {
         std::u32string U;
         for (const char16_t C16 : EnUtf16(ATexte)) U.push_back(C16);
         return U;
       }()) {
    if (C >= 0xDC00 && C <= 0xDFFF) continue;  // second half of a surrogate pair: one "?" already
    L.push_back(C >= 0x20 && C < 0x7F ? static_cast<char>(C) : '?');
  }
  return L;
}

std::string OctetsEnAscii(std::string_view AOctets) {
  std::string L(AOctets);
  for (char& C : L)
    if (static_cast<unsigned char>(C) >= 0x80) C = '?';
  return L;
}

std::string Entre(std::string_view ATexte, std::string_view ADebut, char AFin) {
  const size_t P = ATexte.find(ADebut);
  if (P == std::string_view::npos) return {};
  const size_t D = P + ADebut.size();
  const size_t F = ATexte.find(AFin, D);
  if (F == std::string_view::npos) return {};
  return std::string(ATexte.substr(D, F - D));
}

std::optional<TElementXml> Enfant(const TElementXml& ANoeud, const std::string& ANom) {
  for (const TElementXml& E : ANoeud.Elements())
    if (E.Nom() == ANom) return E;
  return std::nullopt;
}

std::string TexteEnfant(const TElementXml& ANoeud, const std::string& ANom) {
  const std::optional<TElementXml> E = Enfant(ANoeud, ANom);
  return E ? E->Texte() : std::string();
}

class TSocket {
public:
  explicit TSocket(int A) : F(A) {}
  ~TSocket() {
    if (F >= 0) ::close(F);
  }
  TSocket(const TSocket&) = delete;
  TSocket& operator=(const TSocket&) = delete;
  int Get() const { return F; }

private:
  int F;
};

}  // namespace

TypeParametresAntivirus TypeParametresAntivirus::Create(bool AInterrogerServeur, const std::string& AUriServeur,
                                                        const std::string& AUserAgent) {
  TypeParametresAntivirus L;
  L.FInterrogerServeur = AInterrogerServeur;
  L.FUriServeur = AUriServeur;
  L.FUserAgent = AUserAgent;
  if (!AInterrogerServeur) return L;
  // Texts that go into the request must not be able to split it.
  if (AvecControle(AUriServeur)) LeverUriNonValide(AUriServeur);
  if (AvecControle(AUserAgent)) throw EParametresAntivirus("Le User-Agent de l'antivirus contient des caractères de contrôle.");
  if (AUriServeur.size() < 7 || EnMinuscules(AUriServeur.substr(0, 7)) != "icap://") LeverUriNonValide(AUriServeur);
  const size_t LBarre = AUriServeur.find('/', 7);
  if (LBarre == std::string::npos) LeverUriNonValide(AUriServeur);
  L.FNomServeur = AUriServeur.substr(7, LBarre - 7);
  const size_t LDeuxPoints = L.FNomServeur.find(':');
  const std::string LHote = L.FNomServeur.substr(0, LDeuxPoints);
  const std::string LPort = LDeuxPoints == std::string::npos ? "1344" : L.FNomServeur.substr(LDeuxPoints + 1);
  addrinfo LIndices {};
  LIndices.ai_family = AF_UNSPEC;
  LIndices.ai_socktype = SOCK_STREAM;
  addrinfo* LAdresses = nullptr;
  const int LErreur = ::getaddrinfo(LHote.c_str(), LPort.c_str(), &LIndices, &LAdresses);
  if (LErreur != 0 || !LAdresses)
    throw EParametresAntivirus(Formater("%s (%s)", {std::string(::gai_strerror(LErreur)), L.FNomServeur}));
  std::memcpy(&L.FAdresseIpServeur, LAdresses->ai_addr, LAdresses->ai_addrlen);
  L.FLongueurAdresseIpServeur = LAdresses->ai_addrlen;
  ::freeaddrinfo(LAdresses);
  L.FTickcountMaxResolutionDNS = static_cast<int64_t>(TickCountCourant()) + KDureeResolution;
  return L;
}

void TResultatAntivirus::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FServeur);
  AFormateur.EcrireString(FFichier);
  AFormateur.EcrireByte(FNature);
  AFormateur.EcrireInteger(FCodeErreur);
  AFormateur.EcrireString(FNomVirus);
  AFormateur.EcrireString(FReponse);
}

void TResultatAntivirus::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  FServeur = AFormateur.LireString();
  FFichier = AFormateur.LireString();
  const uint8_t LNature = AFormateur.LireByte();
  if (LNature > nraEchecAnalyseReponse) throw EReadError("Nature de résultat antivirus inconnue");
  FNature = static_cast<TypeNatureResultatAntivirus>(LNature);
  FCodeErreur = AFormateur.LireInteger();
  FNomVirus = AFormateur.LireString();
  FReponse = AFormateur.LireString();
}

std::string TResultatAntivirus::GetMessage() {
  switch (FNature) {
    case nraInfecte:
      return Formater("Le fichier \"%0:s\" est infecté par le virus \"%1:s\".", {FFichier, FNomVirus});
    case nraEchecConnexion:
      return Formater("La connexion au serveur antivirus %0:s a échoué (%1:d).", {FServeur, FCodeErreur});
    case nraEchecEnvoi:
      return Formater("Les données n'ont pas pu être envoyées au serveur antivirus %0:s (%1:d).", {FServeur, FCodeErreur});
    case nraEchecReception:
      return Formater("Le serveur antivirus %0:s n'a pas répondu ou la réponse est incomplète (%1:d).",
                      {FServeur, FCodeErreur});
    case nraEchecAnalyseReponse:
      return Formater("Le serveur antivirus %0:s a répondu ceci :\r\n%1:s", {FServeur, FReponse});
  }
  return {};
}

bool TResultatAntivirus::EstUneAnnulation() {
  return FNature == nraEchecConnexion || FNature == nraEchecEnvoi || FNature == nraEchecReception;
}

TStockageParametresAntivirus::TStockageParametresAntivirus(TRef<IPersistanceParametresApplicatif> AParametres,
                                                           std::string AUserAgent)
    : TAvecInterfaces(true), FParametres(std::move(AParametres)), FUserAgent(std::move(AUserAgent)) {}

TypeParametresAntivirus TStockageParametresAntivirus::Lire() {
  if (FCharge && !(FCache.FInterrogerServeur &&
                   static_cast<int64_t>(TickCountCourant()) > FCache.FTickcountMaxResolutionDNS))
    return FCache;
  std::optional<TElementXml> LNoeud;
  bool LModele = false;
  int32_t LVersion = 1;
  if (FParametres->AtteindreNoeud(KSection, LNoeud, LModele, LVersion) && LNoeud) {
    const bool LActive = TexteEnfant(*LNoeud, "InterrogerServeur") == KActive;
    const std::string LUri = LVersion == 1
                                 ? ConstruireUriIcap(TexteEnfant(*LNoeud, "NomServeur"), TexteEnfant(*LNoeud, "PortIpServeur"))
                                 : TexteEnfant(*LNoeud, "UriServeur");
    FCache = TypeParametresAntivirus::Create(LActive, LUri, FUserAgent);
  } else {
    FCache = TypeParametresAntivirus::Create(false, {}, FUserAgent);
  }
  FCharge = true;
  return FCache;
}

void TStockageParametresAntivirus::Ecrire(const TypeParametresAntivirus& AParametres) {
  TElementXml LNoeud = FParametres->AjouterNoeud(KSection, 2, true);
  LNoeud.AjouterElement("InterrogerServeur").SetTexte(AParametres.FInterrogerServeur ? KActive : KDesactive);
  LNoeud.AjouterElement("UriServeur").SetTexte(AParametres.FUriServeur);
  FCache = AParametres;
  FCharge = true;
  FParametres->EcrireFichier();
}

std::string ConstruireUriIcap(const std::string& AServeur, const std::string& APort) {
  return "icap://" + AServeur + ":" + APort + "/AVSCAN?action=scan";
}

TypeReponseIcap AnalyserReponseIcap(std::string_view ABloc, std::string& AEntete, std::string& ANomVirus) {
  const size_t LFin = ABloc.find("\r\n\r\n");
  AEntete = OctetsEnAscii(LFin == std::string_view::npos ? ABloc : ABloc.substr(0, LFin));
  ANomVirus.clear();
  if (AEntete.starts_with("ICAP/1.0 204 ")) return TypeReponseIcap::Saine;
  if (!AEntete.starts_with("ICAP/1.0 200 ")) return TypeReponseIcap::Autre;
  ANomVirus = Entre(AEntete, "Threat=", ';');
  if (ANomVirus.empty()) ANomVirus = Entre(AEntete, "X-FSecure-Infection-Name: \"", '"');
  return TypeReponseIcap::Infectee;
}

void AnalyserContenu(TRef<IResultatAntivirus>& AResultat, std::string_view AContenu, const std::string& ANomFichier,
                     const TypeParametresAntivirus& AParametres) {
  AResultat = nullptr;
  if (!AParametres.FInterrogerServeur) return;
  std::string LNom = EnAscii(ANomFichier);
  std::replace(LNom.begin(), LNom.end(), ' ', '_');
  if (LNom.empty()) LNom = "/";
  const std::string LRequete = Formater("GET %s HTTP/1.1\r\n\r\n", {LNom});
  const std::string LReponseHttp = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string LIcap = Formater(
      "RESPMOD %0:s ICAP/1.0\r\nHost: %1:s\r\nUser-Agent: %2:s\r\nAllow: 204\r\nConnection: close\r\n"
      "Encapsulated: req-hdr=0, res-hdr=%3:d, res-body=%4:d\r\n\r\n",
      {AParametres.FUriServeur, AParametres.FNomServeur, AParametres.FUserAgent, static_cast<int64_t>(LRequete.size()),
       static_cast<int64_t>(LRequete.size() + LReponseHttp.size())});
  std::string LMessage = LIcap + LRequete + LReponseHttp;
  LMessage += Formater("%X", {static_cast<int64_t>(AContenu.size())}) + "\r\n";
  LMessage.append(AContenu);
  LMessage += "\r\n0\r\n\r\n";

  TRef<IResultatAntivirus> L = InterfaceDe<IResultatAntivirus>(Creer<TResultatAntivirus>());
  L->SetServeur(AParametres.FNomServeur);
  L->SetFichier(ANomFichier);
  const auto LEchec = [&](TypeNatureResultatAntivirus ANature, int ACode) {
    L->SetNature(ANature);
    L->SetCodeErreur(ACode);
    AResultat = L;
  };
  const auto* LAdresse = reinterpret_cast<const sockaddr*>(&AParametres.FAdresseIpServeur);
  const TSocket LSocket(::socket(LAdresse->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (LSocket.Get() < 0) return LEchec(nraEchecConnexion, errno);
  const timeval LDelai {KDelaiMs / 1000, (KDelaiMs % 1000) * 1000};
  ::setsockopt(LSocket.Get(), SOL_SOCKET, SO_SNDTIMEO, &LDelai, sizeof(LDelai));
  ::setsockopt(LSocket.Get(), SOL_SOCKET, SO_RCVTIMEO, &LDelai, sizeof(LDelai));
  if (::connect(LSocket.Get(), LAdresse, AParametres.FLongueurAdresseIpServeur) != 0) return LEchec(nraEchecConnexion, errno);
  for (size_t LEnvoye = 0; LEnvoye < LMessage.size();) {
    const ssize_t N = ::send(LSocket.Get(), LMessage.data() + LEnvoye, LMessage.size() - LEnvoye, MSG_NOSIGNAL);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) return LEchec(nraEchecEnvoi, N < 0 ? errno : 0);
    LEnvoye += static_cast<size_t>(N);
  }
  std::string LRecu;
  std::array<char, 4096> LBloc {};
  while (LRecu.size() < KMaxEnteteReponse && LRecu.find("\r\n\r\n") == std::string::npos) {
    const ssize_t N = ::recv(LSocket.Get(), LBloc.data(), std::min(LBloc.size(), KMaxEnteteReponse - LRecu.size()), 0);
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) {
      if (LRecu.empty()) return LEchec(nraEchecReception, errno);
      break;  // what came before the time-out is the answer
    }
    if (N == 0) break;
    LRecu.append(LBloc.data(), static_cast<size_t>(N));
  }
  if (LRecu.empty()) return LEchec(nraEchecReception, 0);
  std::string LEntete, LVirus;
  const TypeReponseIcap LReponse = AnalyserReponseIcap(LRecu, LEntete, LVirus);
  L->SetReponse(LEntete);
  if (LReponse == TypeReponseIcap::Saine) return;
  L->SetNature(LReponse == TypeReponseIcap::Infectee ? nraInfecte : nraEchecAnalyseReponse);
  L->SetNomVirus(LVirus);
  AResultat = L;
}

void TesterServeur(const TypeParametresAntivirus& AParametres, const std::string& ATexteAttendu) {
  if (!AParametres.FInterrogerServeur) return;
  TRef<IResultatAntivirus> LResultat;
  AnalyserContenu(LResultat, Eicar(), "eicar.com", AParametres);
  if (!LResultat)
    throw EParametresAntivirus(Formater(
        "Le serveur antivirus %s n'a pas détecté la trace virale pourtant présente dans eicar.com", {AParametres.FNomServeur}));
  const std::string LAttendu = EnMinuscules(ATexteAttendu.empty() ? std::string("eicar") : ATexteAttendu);
  if (EnMinuscules(LResultat->GetNomVirus()).find(LAttendu) == std::string::npos) LeverExceptionDuResultat(*LResultat);
}

}  // namespace qv
